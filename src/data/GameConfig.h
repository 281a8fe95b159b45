/// The farm's tuning values, and the formulas built on them. The formulas read the levels from the save at each call.
#pragma once

#include <string>
#include <vector>

#include "data/Requirement.h"
#include "framework/Enums.h"

enum class RebornType { Continue, Checkpoint };
enum class RebornBy { Free, Gold, Gem, Ads };

struct GameConfig {
    /// A key that `json` lacks keeps its default.
    static GameConfig FromJson(const Json& json);

    int coinByAds() const;
    int coinLevelUp() const;
    int diamondLevelUp() const;
    int expLevel() const;
    /// The coins, and the number of each material, that the next map area costs.
    int coinMap() const;
    int countMaterialMap() const;
    /// The diamonds that skip `time` seconds: 1 to 100.
    int GetDiamondTime(int time) const;
    int GetExpByTime(int time) const;
    int coinMiniGame() const { return coinMiniGameBase; }
    int diamondMiniGame() const { return diamondMiniGameBase; }
    /// How many truck orders earn a bonus.
    int GetCountBonusOder() const;
    /// The capacity that the store's next upgrade adds.
    int GetStoreUpgrade(ObjectMouseDown kind) const;

    float timePlayToShowAds = 30;
    float timePlayReduceToShowAds = 15;
    RebornType rebornType = RebornType::Continue;
    RebornBy rebornBy = RebornBy::Ads;
    int suggestUpdateVersion = 0;
    int adRewardNotToInter = 1;
    int adInterNotToReward = 1;
    int adInterViewToReward = 5;
    float timeActiveMove = 1.5f;
    int _coinByAds = 100;
    /// The starting coins.
    int CoinBase = 100;
    /// The growth of whatever depends on the farm level or the map level.
    float mutil = 0.2f;
    /// The starting diamonds.
    int DiamondBase = 50;
    int coinUnlockMap = 100;
    int countMaterialBase = 3;
    /// The seconds that one diamond skips.
    int BaseDiamondTime = 120;
    int BaseStoreUpgrade = 10;
    int BaseStoreSlilo = 30;
    int BaseStoreStorage = 30;
    int maxOrder = 9;
    float mutilUpgradeStore = 0.5f;
    int MaxLand = 100;
    int NumHarvestOldTree = 3;
    int NumUnlockLand = 3;
    int percentRandomMaterial = 10;
    int timeSaleMarket = 60;
    int numTimePersent = 60;
    int LevelUnlockAchie = 3;
    int LevelUnlockMarket = 3;
    int LevelUnlockOrder = 3;
    float numPercentMinigame = 0.2f;
    int LevelUnlockNextMinigame = 6;
    int coinMiniGameBase = 200;
    int diamondMiniGameBase = 5;
    int LevelUnlockOrderHarbor = 10;
    int timeDeleteOrderHarbor = 300;
    int LevelUnlockGoldMine = 12;
    int numMaterialGoldmine = 2;
    /// The coins that a run of the mine costs.
    int goldMine = 100;
    int timeGoldMine = 600;
    int baseExp = 10;
    float rateExp = 1.2f;
    /// What the truck pays on top of the goods' value.
    float mutilOrder = 0.2f;
    int BaseCountBonusOder = 2;
    /// The experience for a cleared obstacle.
    int expGarbage = 1;

    /// The materials of the first upgrade of each store.
    std::vector<Requirement> listMaterialSilo;
    std::vector<Requirement> listMaterialStorage;
    /// The materials that a map area and a run of the mine cost.
    std::vector<std::string> nameItemExpand;
    std::vector<std::string> nameItemGoldMine;
    /// What the mine can yield.
    std::vector<std::string> nameProducts;
};

struct ConfigAsset {
    GameConfig gameConfig;
};
