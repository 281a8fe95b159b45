/*
 * Fills the achievement rows from JSON text, and works out a tier's goal and rewards from the
 * first tier's figures and the saved level.
 */
#include "data/tables/AchievementAsset.h"

#include "data/Amounts.h"
#include "engine/store/Prefs.h"

namespace {

int AtTier(int first, float rate, std::int64_t steps) {
    return Truncated(static_cast<float>(first) + rate * static_cast<float>(steps));
}

}  // namespace

int AchievementData::level() const { return std::clamp(Prefs::GetInt("AchievementLevel" + id), 0, MaxAmount); }

void AchievementData::SetLevel(int value) { Prefs::SetInt("AchievementLevel" + id, value); }

int AchievementData::countAchire() const { return Prefs::GetInt("countAchire" + id); }

void AchievementData::SetCountAchire(int value) { Prefs::SetInt("countAchire" + id, value); }

// The steps are `count` times the level, which makes the rate a fraction of the first goal:
// `count` 10, rate 0.5 and level 3 give 10 + 0.5 * 30 = 25. The product is 64-bit, as it can
// exceed `int`.
int AchievementData::maxAchire() const { return AtTier(count, table_->numMax, std::int64_t{count} * level()); }

int AchievementData::getExp() const { return AtTier(exp, table_->numExp, level()); }

int AchievementData::getDiamond() const { return AtTier(diamond, table_->numDiamond, level()); }

void AchievementAsset::AddAllData() {
    list.clear();
    const Json table = Json::Parse(data_json, "tables/achievements.json");
    // The present value is the fallback, so a key missing from the table leaves the rate
    // unchanged.
    numMax = table.Float("numMax", numMax);
    numExp = table.Float("numExp", numExp);
    numDiamond = table.Float("numDiamond", numDiamond);
    lisJson = ListDataAchievement(table);
    lisJson.ForEach(RecordErrorPrefix, [this](const DataAchievement& record, int) {
        AchievementData row = NewRow();
        // The tier getters read the rates through this pointer, so the asset must outlive its rows
        // and stay where it is.
        row.table_ = this;
        row.name = record.name;
        row.nameV = record.nameV;
        row.description = record.des;
        row.descriptionV = record.desV;
        row.icon = Sprite::Named(record.icon);
        row.count = record.count;
        row.exp = record.exp;
        row.diamond = record.diamond;
        Add(std::move(row));
    });
}
