#include "data/DataManager.h"

#include "data/ProductName.h"
#include "engine/base/Assets.h"
#include "engine/store/Prefs.h"
#include "framework/events/EventDispatcherExtension.h"
#include "framework/loading/FileExtend.h"
#include "framework/states/GameStateManager.h"

namespace {

/// Of each tool, with each load.
constexpr int StartingToolCount = 3;
constexpr int TestMaterialCount = 3;

/// A table is parsed at each load; one that is not JSON at all ends the game at its start, where the boot would halt.
std::string ReadTable(std::string_view name) {
    std::string text = Assets::Read(name);
    try {
        static_cast<void>(Json::Parse(text, std::string(name)));
    } catch (const std::exception& error) {
        Assets::FailDamaged(name, error.what());
    }
    return text;
}

/// Only damage to the save makes a debt, and the player could never work one off.
void ForgiveDebts(const ProductAsset& products) {
    if (PlayerPrefSave::Coin() < 0) PlayerPrefSave::SetCoin(0);
    if (PlayerPrefSave::Diamond() < 0) PlayerPrefSave::SetDiamond(0);
    if (PlayerPrefSave::ExpLevel() < 0) PlayerPrefSave::SetExpLevel(0);
    for (ProductData* product : products.list) {
        if (product->total() < 0) product->SetTotal(0);
    }
}

/// Anything that only play, or first-run data given before, can have left. Several entries are asked, so that a save
/// with a few damaged ones is still seen for what it is.
bool ShowsPlay(const ShopAsset& shop, const ProductAsset& products) {
    // First-run data stores the first level, and nothing but play or damage another.
    const bool isPastFirstLevel = Prefs::Has("LevelGame") && Prefs::GetInt("LevelGame", 0) != 1;
    const bool hasBuildings =
        PlayerPrefSave::TotalObject() != 0 || PlayerPrefSave::FirstGame() != 0 ||
        std::ranges::any_of(shop.list, [](const ShopData* item) { return item->countBuild() != 0; });
    const bool hasStock =
        std::ranges::any_of(products.list, [](const ProductData* product) { return product->total() != 0; });
    const bool hasCapacity =
        PlayerPrefSave::HasMaxStore(ObjectMouseDown::Silo) || PlayerPrefSave::HasMaxStore(ObjectMouseDown::Storage);
    return isPastFirstLevel || hasBuildings || hasStock || hasCapacity;
}

}  // namespace

DataManager::DataManager() {
    configAsset.gameConfig = ::GameConfig::FromJson(Assets::ReadJson("tables/config.json"));
    shopAsset.data_json = ReadTable("tables/shop.json");
    productAsset.data_json = ReadTable("tables/products.json");
    achievementAsset.data_json = ReadTable("tables/achievements.json");
    orderAsset.data_name = ReadTable("tables/order_names.json");
    factoryAsset.data_json = ReadTable("tables/factories.json");
    marketAsset.data_json_Buy = ReadTable("tables/market_buy.json");
    marketAsset.data_json_Cell = ReadTable("tables/market_sale.json");
    languegesAsset.data_json = ReadTable("tables/texts.json");

    levelAsset.data_json = ReadTable("tables/levels.json");
    levelAsset.ResetData();
    for (const Json& scene : Assets::ReadJson("tables/stages.json").Items("allSceneStages")) {
        stagesAsset.allSceneStages.push_back(scene.Text());
    }
    stagesAsset.AddAllStages();
}

void DataManager::Created() {
    instance = this;
    IsFirstTime = false;
    ItemExtend::user = &userData;
    userData.countStageStars = [this] { return runStages_.TotalStars(); };
    PlayerPrefSave::baseCapacity = [&config = configAsset.gameConfig](ObjectMouseDown kind) {
        return kind == ObjectMouseDown::Silo ? config.BaseStoreSlilo : config.BaseStoreStorage;
    };
    ProductData::stockChanged.Connect(this, ChangeCountProduct);
}

void DataManager::FirstFrame() {
    if (loadOnStart) Load();
}

void DataManager::Destroyed() {
    if (instance != this) return;
    ItemExtend::user = nullptr;
    PlayerPrefSave::baseCapacity = {};
}

void DataManager::ApplicationPaused(bool isPaused) {
    if (isPaused && saveOnPause && !GameStateManager::isBusy) Save(false);
}

void DataManager::ApplicationQuit() {
    if (saveOnQuit) Save(true);
    PlayerPrefSave::SetIsFirtOpen(false);
}

void DataManager::Load() {
    if (!instance) Fail("Data Manager instance is NULL. Maybe it hasn't been created.");
    DataManager& data = *instance;
    if (data.runStages_.list.empty()) {
        for (const StageData* stage : data.stagesAsset.list) data.runStages_.Add(*stage);
    } else {
        Log::Info("stageDatas is not NULL");
    }
    if (data.runLevels_.list.empty()) data.runLevels_.CopyFrom(data.levelAsset);

    data.RessetAllAsset();
    data.userData.timeStart = Stamp::Now();
    ForgiveDebts(data.productAsset);
    data.SetBaseData();
    data.orderAsset.LoadOrder();
}

Routine DataManager::DoLoad() {
    if (!instance) co_return;
    Load();
    co_await NextFrame();
}

void DataManager::Save(bool saveCloud) {
    if (!instance || !saveCloud) return;
    instance->orderAsset.Save();
    instance->orderHarborAsset.Save();
    Log::Info("Save cloud is not implement!");
}

void DataManager::ChangeCountProduct() {
    if (!instance) return;
    try {
        PostEvent(EventID::OnLoadUiOrderMap);
    } catch (const std::exception& error) {
        // A failing listener must not leave a harvest or a purchase half done.
        Log::Warning("The orders did not follow a change of stock: {}", error.what());
    }
}

void DataManager::Reset() {
    FileExtend::Delete(FileExtend::FileNameToPath("GameData.gd"));
    Prefs::DeleteAll();
    Log::Info("Reset game data");
}

void DataManager::RessetAllAsset() {
    shopAsset.ResetData();
    productAsset.ResetData();
    achievementAsset.ResetData();
    orderAsset.ResetData();
    orderHarborAsset.ResetData();
    factoryAsset.ResetData();
    marketAsset.ResetData();
    languegesAsset.ResetData();
}

void DataManager::SetBaseData() {
    if (!PlayerPrefSave::IsFirtOpen() || PlayerPrefSave::Level() > 1) return;
    // A launch that was killed leaves IsFirtOpen set, and a damaged entry can read as the first level; neither is a new
    // player. The second load of the first launch gives the goods again, as the first one did.
    if (!ShowsPlay(shopAsset, productAsset)) IsFirstTime = true;
    if (!IsFirstTime) return;

    PlayerPrefSave::SetCoin(configAsset.gameConfig.CoinBase);
    PlayerPrefSave::SetDiamond(configAsset.gameConfig.DiamondBase);
    PlayerPrefSave::SetLevel(1);
    PlayerPrefSave::ResetMaxStore(ObjectMouseDown::Silo);
    PlayerPrefSave::ResetMaxStore(ObjectMouseDown::Storage);
    for (const char* tool : ProductName::StartingTools) productAsset.SetBaseMaterial(tool, StartingToolCount);
}

void DataManager::ResetAndUpdateData() {
    try {
        Reset();
        stagesAsset.ResetData();
        stagesAsset.UpdateCost(UnlockType::Gem);
        RessetAllAsset();
        Log::Info("Reset and Update data to BUILD!!!");
    } catch (const std::exception& error) {
        Log::Error("Please update and save DATA before build!!!");
        Log::Error("{}", error.what());
    }
}

void DataManager::TestMaterial() {
    for (ProductData* product : productAsset.list) {
        if (product->tabName == TabName::Material) product->AddTotal(TestMaterialCount);
    }
}

std::string Translate(std::string_view english) {
    const LanguegesAsset* texts = DataManager::LanguegesAsset();
    return texts ? texts->GetName(english) : std::string(english);
}
