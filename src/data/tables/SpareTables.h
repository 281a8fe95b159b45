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

// A pen as the JSON holds it, before `AddData` makes it a row.
struct CageData {
    static constexpr std::string_view ListKey = "cageDatas";
    static CageData FromJson(const Json& json) {
        // The products arrive as one text, which is split into names here; a record without a name
        // gets an empty one.
        return {json.Text("name", ""), Names::Split(json["products"].Text())};
    }

    std::string name;
    std::vector<std::string> products;
};
using ListDataCage = ListData<CageData>;

struct DataCage : SaveData {
    std::vector<std::string> products;
};

/// A reset leaves this table empty; `AddData` fills it.
class CageAsset : public BaseAsset<DataCage> {
public:
    std::string data_json;

    // Needs `data_json` to be set first. Nothing is cleared here, so the new rows join those the
    // list already holds.
    void AddData() {
        const ListDataCage records(Json::Parse(data_json, "the table of pens"));
        records.ForEach(RecordErrorPrefix, [this](const CageData& record, int) {
            DataCage cage = NewRow();
            cage.name = record.name;
            cage.products = record.products;
            Add(std::move(cage));
        });
    }

private:
    void AddAllData() override { list.clear(); }
};

struct MapLockData {
    static constexpr std::string_view ListKey = "mapLockDatas";
    static MapLockData FromJson(const Json& json) { return {json.Int("coin", 0), ReadRequirements(json, "items")}; }

    int coin = 0;
    std::vector<Requirement> items;
};
using ListDataMapLock = ListData<MapLockData>;

struct DataMapLock : SaveData {
    // The lock state lives in a flag keyed by the row's id, not in the row, so it outlasts a
    // rebuilt table as long as the ids stay the same. Id "3" reads `unlockedDataMapLock3`.
    bool unlocked() const { return GetFlag("unlockedDataMapLock" + id); }
    void SetUnlocked(bool value) { SetFlag("unlockedDataMapLock" + id, value); }

    int coin = 0;
    std::vector<Requirement> requirements;
};

class MapLockAsset : public BaseAsset<DataMapLock> {
public:
    std::string data_json;

private:
    // Rebuilds the rows from `data_json`, which must be set before this runs. Clearing first keeps
    // a second run from adding to the rows of the first.
    void AddAllData() override {
        list.clear();
        const ListDataMapLock records(Json::Parse(data_json, "the table of map areas"));
        records.ForEach(RecordErrorPrefix, [this](const MapLockData& record, int) {
            DataMapLock area = NewRow();
            area.coin = record.coin;
            area.requirements = record.items;
            Add(std::move(area));
        });
    }
};
