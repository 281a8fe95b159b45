/// Owns the configuration, the tables and the user record, and is the way to all of them:
/// `DataManager::ProductAsset()->Named("Wheat").total()`. It lives in the base scene for the whole run.
#pragma once

#include <memory>

#include "data/GameConfig.h"
#include "data/PlayerPrefSave.h"
#include "data/UserData.h"
#include "data/tables/AchievementAsset.h"
#include "data/tables/FactoryAsset.h"
#include "data/tables/LanguegesAsset.h"
#include "data/tables/LevelAsset.h"
#include "data/tables/MarketAsset.h"
#include "data/tables/OrderAsset.h"
#include "data/tables/OrderHarborAsset.h"
#include "data/tables/ProductAsset.h"
#include "data/tables/ShopAsset.h"
#include "data/tables/StagesAsset.h"
#include "engine/scene/Component.h"

struct GameData {
    UserData user;
    std::vector<StageSaveData> stages;
    std::vector<SaveData> agricultural;
};

class DataManager : public Component {
public:
    using LoadedDelegate = Signal<const GameData&>;

    /// Reads the files under tables/. The builder only has to install `shopAsset.findTemplate`.
    DataManager();

    ConfigAsset configAsset;
    ::StagesAsset stagesAsset;
    ::ShopAsset shopAsset;
    ::ProductAsset productAsset;
    ::AchievementAsset achievementAsset;
    ::OrderAsset orderAsset{productAsset, configAsset.gameConfig};
    ::OrderHarborAsset orderHarborAsset{productAsset};
    ::FactoryAsset factoryAsset{productAsset};
    ::LevelAsset levelAsset;
    ::MarketAsset marketAsset{productAsset};
    ::LanguegesAsset languegesAsset;
    ::UserData userData;
    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;

    static inline Handle<DataManager> instance;
    static inline LoadedDelegate OnLoaded;
    /// This launch gave a new player the starting goods.
    static inline bool IsFirstTime = false;

    // Each answers none while there is no data manager. The tables are empty until the first load.
    static ::GameConfig* GameConfig() { return instance ? &instance->configAsset.gameConfig : nullptr; }
    static ::UserData* UserData() { return instance ? &instance->userData : nullptr; }
    static ::ProductAsset* ProductAsset() { return instance ? &instance->productAsset : nullptr; }
    static ::ShopAsset* ShopAsset() { return instance ? &instance->shopAsset : nullptr; }
    static ::AchievementAsset* AchievementAsset() { return instance ? &instance->achievementAsset : nullptr; }
    static ::OrderAsset* OrderAsset() { return instance ? &instance->orderAsset : nullptr; }
    static ::OrderHarborAsset* OrderHarborAsset() { return instance ? &instance->orderHarborAsset : nullptr; }
    static ::FactoryAsset* FactoryAsset() { return instance ? &instance->factoryAsset : nullptr; }
    static ::MarketAsset* MarketAsset() { return instance ? &instance->marketAsset : nullptr; }
    static ::LanguegesAsset* LanguegesAsset() { return instance ? &instance->languegesAsset : nullptr; }

    // The run's own copies of the stage and level lists, which the first load fills and later loads keep.
    static ::StagesAsset* StagesAsset() { return instance ? &instance->runStages_ : nullptr; }
    static ::LevelAsset* LevelAsset() { return instance ? &instance->runLevels_ : nullptr; }
    static StageData* CurrentStage() { return instance ? instance->runStages_.Current() : nullptr; }
    static void SetCurrentStage(StageData* stage) { instance->runStages_.SetCurrent(stage); }

    /// Rebuilds the tables, gives a new player the starting goods, and loads the truck's orders.
    static void Load();
    /// Loads and waits a frame; ends at once when there is no data manager.
    static Routine DoLoad();
    /// Stores the order books, but only with `saveCloud`. Everything else is stored as it changes.
    static void Save(bool saveCloud);
    /// Tells the order board that a stock has changed.
    static void ChangeCountProduct();
    /// Deletes the whole save.
    static void Reset();

    void RessetAllAsset();
    /// The starting coins, diamonds, capacities and tools. Only the very first launch gives them, with each load.
    void SetBaseData();

    // Authoring tools.
    void ResetAndUpdateData();
    void AddLevel(DataLevel data) { levelAsset.Add(std::move(data)); }
    void TestMaterial();

    void ApplicationPaused(bool isPaused) override;
    void ApplicationQuit() override;

private:
    void Created() override;
    void FirstFrame() override;
    void Destroyed() override;

    ::StagesAsset runStages_;
    ::LevelAsset runLevels_;
};

/// `english` in the device's language, from the text table.
std::string Translate(std::string_view english);
