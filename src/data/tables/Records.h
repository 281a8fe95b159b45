/// The records of the files under tables/, from which the tables build their rows. A key that a record lacks reads as
/// 0 or as an empty text; a value of the wrong kind throws.
#pragma once

#include "data/Requirement.h"
#include "engine/base/Log.h"
#include "framework/Enums.h"

/// Runs `read`. When it fails, the record is logged under `prefix` and left out.
template <class Read>
void TryRecord(std::string_view prefix, int index, Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        Log::Error("{}{} {}", prefix, index, error.what());
    }
}

/// The list under `Record::ListKey`. Each record is read only when it is asked for, so a bad one spoils no other.
template <class Record>
class ListData {
public:
    ListData() = default;
    /// Throws when `table` has no such list.
    explicit ListData(const Json& table) : items_(table[Record::ListKey].Items()) {}

    int Count() const { return static_cast<int>(items_.size()); }
    Record Read(int index) const { return Record::FromJson(items_.at(static_cast<std::size_t>(index))); }

    /// Calls `use(record, index)` for each record, as `TryRecord` does.
    template <class Use>
    void ForEach(std::string_view errorPrefix, Use use) const {
        for (int index = 0; index < Count(); ++index) TryRecord(errorPrefix, index, [&] { use(Read(index), index); });
    }

private:
    std::vector<Json> items_;
};

struct DataItem {
    static constexpr std::string_view ListKey = "dataItem";
    static DataItem FromJson(const Json& json);

    std::string name;
    std::string nameV;
    int price = 0;
    int cell = 0;
    int time = 0;
    int harvest = 0;
    int level = 0;
    /// Written as "2 Wheat,1 Milk".
    std::vector<Requirement> requirements;
};

/// The products of one tab.
struct DataProduct {
    static constexpr std::string_view ListKey = "dataProducts";
    static DataProduct FromJson(const Json& json);

    TabName tabName = TabName::Food;
    ListData<DataItem> dataItem;
};

struct DataShop {
    static constexpr std::string_view ListKey = "dataShops";
    static DataShop FromJson(const Json& json);

    std::string Name;
    std::string NameV;
    TypeShop typeShop = TypeShop::Farms;
    int Exp = 0;
    int Price = 0;
    int Price2 = 0;
    int Level1 = 0;
    int Level2 = 0;
    int QuantityBuild = 0;
};

struct MarketData {
    static constexpr std::string_view ListKey = "marketDatas";
    static MarketData FromJson(const Json& json);

    int id = 0;
    int gem = 0;
};

struct FactoryData {
    static constexpr std::string_view ListKey = "factoryDatas";
    static FactoryData FromJson(const Json& json);

    std::string name;
    std::string nameV;
    /// Written as "Bread,Toast".
    std::vector<std::string> products;
};

struct LevelData {
    static constexpr std::string_view ListKey = "levelDatas";
    static LevelData FromJson(const Json& json);

    int level = 0;
    int exp = 0;
    int coin = 0;
    int gem = 0;
};

struct DataAchievement {
    static constexpr std::string_view ListKey = "dataAchievement";
    static DataAchievement FromJson(const Json& json);

    std::string name;
    std::string nameV;
    std::string des;
    std::string desV;
    /// A sprite's name.
    std::string icon;
    int count = 0;
    int exp = 0;
    int diamond = 0;
};

struct LanguegesData {
    static constexpr std::string_view ListKey = "languegesDatas";
    static LanguegesData FromJson(const Json& json);

    std::string English;
    std::string VietNam;
};

/// The customers of the truck's order slots.
struct DataNameOrder {
    static DataNameOrder FromJson(const Json& json);

    std::vector<std::string> names;
};

using ListDataProduct = ListData<DataProduct>;
using ListDataShop = ListData<DataShop>;
using ListDataMarket = ListData<MarketData>;
using ListDataFactory = ListData<FactoryData>;
using ListDataLevel = ListData<LevelData>;
using ListDataAchievement = ListData<DataAchievement>;
using ListDataLangueges = ListData<LanguegesData>;
