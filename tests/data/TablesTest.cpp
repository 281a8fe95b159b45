/*
 * Pins down how the game's tables read their JSON, work out prices and rewards, and store
 * themselves in the preferences. Tests either write through the setters and read the raw keys
 * back, or plant raw text and watch what a relaunch makes of it. Tables declared inside a test
 * start from a data_json string and must be loaded before they are queried. Reported load errors
 * are collected with TakeErrors.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/tables/SpareTables.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "support/DataTest.h"

namespace {

using TablesTest = DataTest;
using Save = PlayerPrefSave;

TEST_F(TablesTest, KeysAndEncodingsAreThoseOfExistingSaves) {
    // This amount still fits an int, yet 2'147'000'000 is stored, so the setter itself brings it
    // down.
    Save::SetCoin(2'147'483'000);
    // False is stored as 1 under this key, so the raw value cannot be read as a plain flag.
    Save::SetIsNewHarbor(false);
    Save::SetTimeCage(-3, 5);
    Save::SetProductFactory(12, 1, -1);
    Save::SetAnimalEating(4, 2, 1);
    Save::SetLevelMiniGame(6);
    Save::SetMaxStore(ObjectMouseDown::Silo, 10);
    data->marketAsset.listSell[5]->SetCountProduct(9);
    const std::pair<const char*, int> stored[] = {{"Coin", 2'147'000'000},
                                                  {"IsNewHarbor", 1},
                                                  {"TimeCage:-3", 5},
                                                  {"ProductFactory12index1", -1},
                                                  {"AnimalEating4Index2", 1},
                                                  {"LevelMiniGamev3", 6},
                                                  {"countProductMarketSale5", 9},
                                                  {"unlockedMarketbuy7", 1},
                                                  {"MaxStoreSilo", DataManager::GameConfig()->BaseStoreSlilo + 10}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key), value) << key;
    EXPECT_EQ(Prefs::GetString("unlockedProductWheat"), "true");
    EXPECT_EQ(Prefs::GetString("unlockedProductCorn"), "false");
}

TEST_F(TablesTest, FormulasTruncate) {
    const GameConfig config;
    Save::SetLevel(6);
    Save::SetLevelMap(5);
    Prefs::SetInt("LevelStoreSilo", 3);
    // These calls run while the array is being built, so the levels above must be saved first. A
    // negative time still costs 1 diamond.
    const std::pair<int, int> cases[] = {
        {config.coinByAds(), 200},          {config.countMaterialMap(), 4},
        {config.GetCountBonusOder(), 3},    {config.GetStoreUpgrade(ObjectMouseDown::Silo), 25},
        {config.GetDiamondTime(-5), 1},     {config.GetDiamondTime(359), 2},
        {config.GetDiamondTime(15000), 100}};
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
}

TEST_F(TablesTest, ABadRecordIsSkippedAndTheRestKeepTheirPriceTiers) {
    ShopAsset shop;
    shop.data_json = R"({"dataShops": [
        {"Name": "Cow Shed", "TypeShop": "Farms"}, {"Name": "Yak", "TypeShop": "Animals"},
        {"Name": "Cow", "TypeShop": "Animals", "Price": 10, "Price2": 25, "QuantityBuild": 3}]})";
    shop.ResetData();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("ShopAsset: 1 ")));
    ASSERT_EQ(shop.Count(), 2);
    ShopData& cow = *shop.At(1);
    EXPECT_EQ(cow.id, "2");
    // With 2 sheds and a QuantityBuild of 3, the cow still has its first price at 2 * 3 = 6 built.
    // The seventh moves it to Price2.
    shop.At(0)->SetCountBuild(2);
    cow.SetCountBuild(6);
    EXPECT_EQ(cow.GetPrice(), 10);
    cow.AddCountBuild(1);
    EXPECT_EQ(cow.GetPrice(), 25);
}

TEST_F(TablesTest, TheLevelListGrowsAtOnceToAFarLevel) {
    LevelAsset levels;
    levels.data_json = R"({"levelDatas": [{"exp": 1}, {"exp": 100}]})";
    levels.ResetData();
    Save::SetLevel(4);
    // The file gives two levels only; the rest are made on demand. 337 fits growth by half with
    // the fraction dropped: 100, 150, 225, 337.5.
    EXPECT_EQ(levels.NextDataLevel()->exp, 337);
}

TEST_F(TablesTest, OrdersSurviveAKill) {
    ReachLevel(12);
    data->orderAsset.LoadNewOrder();
    const std::vector<DataOrder> opened = data->orderAsset.dataOrders;
    Relaunch();
    EXPECT_EQ(data->orderAsset.dataOrders, opened);

    ReachLevel(12);
    // A copy, so that its needs can still be checked after the order is paid. Stock is set to
    // exactly those needs, so paying must leave too little for a second time.
    const OrderData paid = *data->orderAsset.At(4);
    for (const DataItemOrder& line : paid.productNeeds) Product(line.name).SetTotal(line.need);
    EXPECT_TRUE(paid.checkCompleteOrder());
    data->orderAsset.PustOrder(paid.name);
    EXPECT_FALSE(paid.checkCompleteOrder());
    data->orderHarborAsset.CreatOrder();
    data->orderHarborAsset.ResetOrder(2);

    const auto books = std::pair(data->orderAsset.dataOrders, data->orderHarborAsset.dataOrders);
    Relaunch();
    // Harbor orders come back through this call, while the other orders are compared as Relaunch
    // left them.
    data->orderHarborAsset.LoadOrder();
    EXPECT_EQ(std::pair(data->orderAsset.dataOrders, data->orderHarborAsset.dataOrders), books);
}

TEST_F(TablesTest, AShipOrderKeepsThePictureOfOneOfItsGoods) {
    ReachLevel(12);
    data->orderHarborAsset.CreatOrder();
    const OrderHarborData& order = *data->orderHarborAsset.GetOrder(0);
    const Sprite icon = order.spIcon();
    EXPECT_TRUE(
        std::ranges::any_of(order.productNeeds, [&icon](const auto& line) { return Product(line.name).icon == icon; }));
    // One matching call could be luck if the picture were drawn at random each time; twenty in a
    // row show that it is kept.
    for (int opening = 0; opening < 20; ++opening) EXPECT_EQ(order.spIcon(), icon);
}

TEST_F(TablesTest, UnusableSavedOrdersAreDrawnAnew) {
    // Both texts must be in place before Relaunch, which reads the saved orders. Only the order
    // for the unknown Moon is replaced; the Corn order beside it stays.
    Prefs::SetString("saveOrder", R"({"Items": [{"productNeeds": [{"name": "Moon", "need": 1}]},
                                                {"productNeeds": [{"name": "Corn", "need": 3}]}]})");
    Prefs::SetString("saveOrder_Harbor", "{broken");
    Relaunch();
    data->orderHarborAsset.LoadOrder();
    EXPECT_EQ(data->orderHarborAsset.Count(), 9);
    ASSERT_EQ(data->orderAsset.Count(), 2);
    EXPECT_EQ(data->orderAsset.At(0)->productNeeds.at(0).name, "Wheat");
    // The saved order names no coin, so it is worked out from the need: 3 * 1.5 = 4.5 times the
    // cell, written as 9 / 2 to stay in whole numbers.
    EXPECT_EQ(data->orderAsset.At(1)->coin, Product("Corn").cell * 9 / 2);
}

TEST_F(TablesTest, TheMarketOffersDifferentProducts) {
    ReachLevel(4);
    data->marketAsset.LoadNewProductBuy();
    std::set<std::string> offered;
    for (const DataMarket* slot : data->marketAsset.listBuy) offered.insert(slot->nameProduct());
    EXPECT_EQ(offered.size(), data->marketAsset.listBuy.size());
}

TEST_F(TablesTest, TextsAreTranslatedBothWays) {
    EXPECT_EQ(Translate("Vật nuôi"), "Animals");
    Device::Get().info.language = "vi";
    // Spaces around a text do not hinder the lookup, but its case matters: the lower-case word
    // below comes back unchanged.
    EXPECT_EQ(Translate(" Animals "), "Vật nuôi");
    EXPECT_EQ(Translate("animals"), "animals");
}

TEST_F(TablesTest, RowsAreUnlockedInTurnAndTheirProgressCarriesOver) {
    StagesAsset stages;
    stages.allSceneStages = {"A", "B", "C", "D"};
    stages.AddAllStages();
    stages.UpdateCost(UnlockType::Gold);
    const auto offer = [&] { return stages.GetCanUnlock(UnlockType::Gold, 200, false)->id; };
    // Asking has a side effect: each call moves the offer on to another row and wraps round, so
    // the same question gets different answers.
    for (const char* expected : {"B", "C", "B"}) EXPECT_EQ(offer(), expected);
    EXPECT_EQ(stages.GetNext(UnlockType::Gold, 2, 299), nullptr);

    stages.GetStageByIndex(2)->star = 3;
    const std::vector<StageSaveData> saved = stages.stageSaveList();
    stages.ResetData();
    EXPECT_EQ(stages.TotalStars(), 0);
    // The stars were just shown to be 0, so the 3 found below can only come from the saved list.
    stages.ConvertToData(saved);
    EXPECT_EQ(stages.Current()->id, "C");
    EXPECT_EQ(stages.TotalStars(), 3);
    EXPECT_EQ(stages.unlockedList().size(), 2u);
}

TEST_F(TablesTest, TheSpareTablesReadTheirFormats) {
    MapLockAsset areas;
    areas.data_json = R"({"mapLockDatas": [{"coin": "much"}, {"coin": 5, "items": [{"name": "Axe", "count": 2}]}]})";
    areas.ResetData();
    EXPECT_TRUE(TakeErrors().at(0).starts_with("AddAllExercises: 0 "));
    // The first record was dropped for its coin, so the second one takes place 0 and the id "0"
    // with it.
    EXPECT_EQ(areas.list.at(0)->id, "0");
    EXPECT_EQ(areas.list.at(0)->requirements, (std::vector<Requirement>{{"Axe", 2}}));

    CageAsset pens;
    pens.data_json = R"({"cageDatas": [{"name": "Henhouse", "products": "Egg,Feather"}]})";
    pens.AddData();
    EXPECT_EQ(pens.list.at(0)->products.size(), 2u);
    // Here ResetData only empties the table and AddData fills it, whereas MapLockAsset above loads
    // its records in ResetData.
    pens.ResetData();
    EXPECT_TRUE(pens.list.empty());
}

}  // namespace
