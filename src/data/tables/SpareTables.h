/// Formats for content that the game does not ship: bosses, a table of pens, and a price list of map areas.
#pragma once

#include "data/Requirement.h"
#include "data/tables/BaseAsset.h"
#include "data/tables/Names.h"

struct BossData {
    int level = 0;
    int health = 0;
    int damage = 0;
};

struct DataCage : SaveData {
    std::vector<std::string> products;
};

/// A reset leaves this table empty; `AddData` fills it.
class CageAsset : public BaseAsset<DataCage> {
public:
    std::string data_json;

    void AddData() {
        const Json table = Json::Parse(data_json, "the table of pens");
        ForEachRecord(table["cageDatas"], RecordErrorPrefix, [this](const Json& record, int) {
            DataCage cage = NewRow();
            cage.name = record.Text("name", "");
            cage.products = Names::Split(record["products"].Text());
            Add(std::move(cage));
        });
    }

private:
    void AddAllData() override { list.clear(); }
};

struct DataMapLock : SaveData {
    bool unlocked() const { return GetFlag("unlockedDataMapLock" + id); }
    void SetUnlocked(bool value) { SetFlag("unlockedDataMapLock" + id, value); }

    int coin = 0;
    std::vector<Requirement> requirements;
};

class MapLockAsset : public BaseAsset<DataMapLock> {
public:
    std::string data_json;

private:
    void AddAllData() override {
        list.clear();
        const Json table = Json::Parse(data_json, "the table of map areas");
        ForEachRecord(table["mapLockDatas"], RecordErrorPrefix, [this](const Json& record, int) {
            DataMapLock area = NewRow();
            area.coin = record.Int("coin", 0);
            area.requirements = ReadRequirements(record, "items");
            Add(std::move(area));
        });
    }
};
