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

int AchievementData::maxAchire() const { return AtTier(count, table_->numMax, std::int64_t{count} * level()); }

int AchievementData::getExp() const { return AtTier(exp, table_->numExp, level()); }

int AchievementData::getDiamond() const { return AtTier(diamond, table_->numDiamond, level()); }

void AchievementAsset::AddAllData() {
    list.clear();
    const Json table = Json::Parse(data_json, "tables/achievements.json");
    numMax = table.Float("numMax", numMax);
    numExp = table.Float("numExp", numExp);
    numDiamond = table.Float("numDiamond", numDiamond);
    ForEachRecord(table["dataAchievement"], RecordErrorPrefix, [this](const Json& record, int) {
        AchievementData row = NewRow();
        row.table_ = this;
        row.name = record.Text("name", "");
        row.nameV = record.Text("nameV", "");
        row.description = record.Text("des", "");
        row.descriptionV = record.Text("desV", "");
        row.icon = Sprite::Named(record["icon"].Text());
        row.count = record.Int("count", 0);
        row.exp = record.Int("exp", 0);
        row.diamond = record.Int("diamond", 0);
        Add(std::move(row));
    });
}
