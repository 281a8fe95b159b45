/*
 * Fills the tuning values from JSON and derives prices, rewards and capacities from them. FromJson
 * hands each field to the Read overload that its type selects. Most formulas add a share that
 * grows in a straight line with a level: Scaled takes the rate as a share of the base for each
 * level, while a direct call of Grown adds the rate itself for each level. The two formulas on
 * times divide instead. None of them changes the configuration, and a result can differ between
 * calls once the saved level has moved.
 */
#include "data/GameConfig.h"

#include "data/Amounts.h"
#include "data/PlayerPrefSave.h"

namespace {

// With the default of 120 seconds a diamond, the cap is reached at 12000 seconds; a longer wait
// costs no more.
constexpr int MaxSpeedUpDiamonds = 100;

// The field's present value goes in as the fallback, so the defaults are written in the struct
// alone.
void Read(const Json& json, std::string_view key, int& field) { field = json.Int(key, field); }

void Read(const Json& json, std::string_view key, float& field) { field = json.Float(key, field); }

// The constraint keeps a field of an unsupported type, such as bool, a compile error instead of
// letting it be cast.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Json& json, std::string_view key, Enum& field) {
    // The table stores the enumerator's number, so 3 reads as RebornBy::Ads; reordering an enum
    // would change what existing tables mean.
    field = static_cast<Enum>(json.Int(key, static_cast<int>(field)));
}

void Read(const Json& json, std::string_view key, std::vector<Requirement>& field) {
    field = ReadRequirements(json, key);
}

void Read(const Json& json, std::string_view key, std::vector<std::string>& field) {
    // This appends, and yields just the table's list because FromJson starts from a config whose
    // lists are empty.
    for (const Json& item : json.Items(key)) field.push_back(item.Text());
}

/// `base`, and `rate` of it more for each step.
int Scaled(int base, float rate, int steps) { return Grown(base, rate, std::int64_t{base} * steps); }

}  // namespace

// A new field needs a line here as well, or the table cannot change it.
GameConfig GameConfig::FromJson(const Json& json) {
    GameConfig config;
    Read(json, "timePlayToShowAds", config.timePlayToShowAds);
    Read(json, "timePlayReduceToShowAds", config.timePlayReduceToShowAds);
    Read(json, "rebornType", config.rebornType);
    Read(json, "rebornBy", config.rebornBy);
    Read(json, "suggestUpdateVersion", config.suggestUpdateVersion);
    Read(json, "adRewardNotToInter", config.adRewardNotToInter);
    Read(json, "adInterNotToReward", config.adInterNotToReward);
    Read(json, "adInterViewToReward", config.adInterViewToReward);
    Read(json, "timeActiveMove", config.timeActiveMove);
    Read(json, "_coinByAds", config._coinByAds);
    Read(json, "CoinBase", config.CoinBase);
    Read(json, "mutil", config.mutil);
    Read(json, "DiamondBase", config.DiamondBase);
    Read(json, "coinUnlockMap", config.coinUnlockMap);
    Read(json, "countMaterialBase", config.countMaterialBase);
    Read(json, "BaseDiamondTime", config.BaseDiamondTime);
    Read(json, "BaseStoreUpgrade", config.BaseStoreUpgrade);
    Read(json, "BaseStoreSlilo", config.BaseStoreSlilo);
    Read(json, "BaseStoreStorage", config.BaseStoreStorage);
    Read(json, "maxOrder", config.maxOrder);
    Read(json, "mutilUpgradeStore", config.mutilUpgradeStore);
    Read(json, "MaxLand", config.MaxLand);
    Read(json, "NumHarvestOldTree", config.NumHarvestOldTree);
    Read(json, "NumUnlockLand", config.NumUnlockLand);
    Read(json, "percentRandomMaterial", config.percentRandomMaterial);
    Read(json, "timeSaleMarket", config.timeSaleMarket);
    Read(json, "numTimePersent", config.numTimePersent);
    Read(json, "LevelUnlockAchie", config.LevelUnlockAchie);
    Read(json, "LevelUnlockMarket", config.LevelUnlockMarket);
    Read(json, "LevelUnlockOrder", config.LevelUnlockOrder);
    Read(json, "numPercentMinigame", config.numPercentMinigame);
    Read(json, "LevelUnlockNextMinigame", config.LevelUnlockNextMinigame);
    Read(json, "coinMiniGameBase", config.coinMiniGameBase);
    Read(json, "diamondMiniGameBase", config.diamondMiniGameBase);
    Read(json, "LevelUnlockOrderHarbor", config.LevelUnlockOrderHarbor);
    Read(json, "timeDeleteOrderHarbor", config.timeDeleteOrderHarbor);
    Read(json, "LevelUnlockGoldMine", config.LevelUnlockGoldMine);
    Read(json, "numMaterialGoldmine", config.numMaterialGoldmine);
    Read(json, "goldMine", config.goldMine);
    Read(json, "timeGoldMine", config.timeGoldMine);
    Read(json, "baseExp", config.baseExp);
    Read(json, "rateExp", config.rateExp);
    Read(json, "mutilOrder", config.mutilOrder);
    Read(json, "BaseCountBonusOder", config.BaseCountBonusOder);
    Read(json, "expGarbage", config.expGarbage);
    Read(json, "listMaterialSilo", config.listMaterialSilo);
    Read(json, "listMaterialStorage", config.listMaterialStorage);
    Read(json, "nameItemExpand", config.nameItemExpand);
    Read(json, "nameItemGoldMine", config.nameItemGoldMine);
    Read(json, "nameProducts", config.nameProducts);
    return config;
}

// Counts the levels above the first, so level 1 pays the plain base. With the defaults, level 3
// pays 100 + 0.2 x 200 = 140.
int GameConfig::coinByAds() const { return Scaled(_coinByAds, mutil, PlayerPrefSave::Level() - 1); }

// Counts the full level, so level 1 already pays more than the base: 100 + 0.2 x 100 = 120 with
// the defaults.
int GameConfig::coinLevelUp() const { return Scaled(CoinBase, mutil, PlayerPrefSave::Level()); }

// The fraction is dropped: at a rate of 0.2, levels 1 to 4 give 1 diamond and level 5 gives 2.
int GameConfig::diamondLevelUp() const { return Grown(1, mutil, PlayerPrefSave::Level()); }

int GameConfig::expLevel() const { return Scaled(baseExp, mutil, PlayerPrefSave::Level()); }

// A negative map level in the save counts as 0 and gives the plain base price.
int GameConfig::coinMap() const { return Scaled(coinUnlockMap, mutil, std::max(PlayerPrefSave::LevelMap(), 0)); }

int GameConfig::countMaterialMap() const {
    // Grows by the rate alone, not by a share of the base: with the defaults, map levels 0 to 4
    // ask for 3 of each material and level 5 for 4.
    return Grown(countMaterialBase, mutil, std::max(PlayerPrefSave::LevelMap(), 0));
}

int GameConfig::GetDiamondTime(int time) const {
    // Whole division drops the remainder, so at 120 seconds a diamond 239 seconds cost 1 and 240
    // cost 2. The inner max keeps a configured 0 from becoming a division by zero.
    return std::clamp(time / std::max(BaseDiamondTime, 1), 1, MaxSpeedUpDiamonds);
}

// Gives one point for each full numTimePersent seconds, and never less than one: at 60, both 0 and
// 119 seconds give 1, and 150 give 2.
int GameConfig::GetExpByTime(int time) const { return std::max(time / std::max(numTimePersent, 1), 1); }

int GameConfig::GetCountBonusOder() const { return Grown(BaseCountBonusOder, mutil, PlayerPrefSave::Level()); }

int GameConfig::GetStoreUpgrade(ObjectMouseDown kind) const {
    // Follows the level of the store asked for, with its own rate: by default levels 0, 1 and 2
    // add 10, 15 and 20.
    return Scaled(BaseStoreUpgrade, mutilUpgradeStore, std::max(PlayerPrefSave::GetLevelStore(kind), 0));
}
