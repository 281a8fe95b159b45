/*
 * Loads the levels from JSON and adds rows computed from the last one when the farm level nears
 * the end of the list. Row position stands for the level, so rows must stay in level order without
 * gaps. Only NextDataLevel grows the list; CurrentDataLevel just reads it.
 */
#include "data/tables/LevelAsset.h"

#include "data/Amounts.h"
#include "data/PlayerPrefSave.h"

namespace {

/// Bounds the list whatever level the save claims. The amounts reach their limits long before this row.
constexpr int MaxRows = 2000;

}  // namespace

DataLevel* LevelAsset::CurrentDataLevel() const {
    if (list.empty()) Fail("There are no levels: add them to tables/levels.json");
    // A level past the end gets the last row: with 20 rows, level 25 gives row 19.
    return At(std::min(PlayerPrefSave::Level(), Count() - 1));
}

DataLevel* LevelAsset::NextDataLevel() {
    // At level 10 the list must reach 12 rows for row 11 to exist. The answer is still the row of
    // level 10.
    const int nextLevel = PlayerPrefSave::Level() + 1;
    while (!list.empty() && Count() <= nextLevel && Count() < MaxRows) Extend();
    return CurrentDataLevel();
}

void LevelAsset::CopyFrom(const LevelAsset& other) {
    mutilExp = other.mutilExp;
    mutilCoin = other.mutilCoin;
    // Appends without clearing, so positions match those of the other table only when this list
    // starts empty.
    for (const DataLevel* row : other.list) Add(*row);
}

void LevelAsset::AddAllData() {
    list.clear();
    const Json table = Json::Parse(data_json, "tables/levels.json");
    mutilExp = table.Float("mutilExp", mutilExp);
    mutilCoin = table.Float("mutilCoin", mutilCoin);
    lisJson = ListDataLevel(table);
    lisJson.ForEach(RecordErrorPrefix, [this](const LevelData& record, int) {
        DataLevel row = NewRow(UnlockType::Gold);
        row.name = row.id;
        row.level = record.level;
        row.exp = record.exp;
        row.coin = record.coin;
        row.gem = record.gem;
        Add(std::move(row));
    });
}

void LevelAsset::Extend() {
    // Needs a row to grow from, which the loop in NextDataLevel checks. The reference stays good
    // through Add because rows never move.
    const DataLevel& last = *list.back();
    DataLevel row = NewRow();
    row.name = row.id;
    row.level = row.index;
    row.exp = std::min(Grown(last.exp, mutilExp, last.exp), MaxAmount);
    row.coin = std::min(Grown(last.coin, mutilCoin, last.coin), MaxAmount);
    Add(std::move(row));
}
