/*
 * Exercises the stored player data through launches, damaged entries, extreme numbers, a quit and
 * clock changes. Tests write raw entries with `Prefs`, call `Relaunch` so that they are read
 * again, and then look at the values the game derives from them. `DataEventProbe` counts events,
 * and can fail on purpose, where a test is about announcements. The stored entries and the loaded
 * tables are shared state, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/Amounts.h"
#include "data/GameStatisticsManager.h"
#include "data/ProductName.h"
#include "data/Tutorial.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "framework/GameComponent.h"
#include "support/DataTest.h"

namespace {

using DataManagerTest = DataTest;
using Save = PlayerPrefSave;

struct DataEventProbe : GameComponent {
    // `event` must be set by now, which is why `For` sets it in the template's builder and not
    // after `Create`.
    void Enabled() override { Listen(event, &DataEventProbe::Hear); }
    void Hear() {
        // The count goes up before the failure, so a probe that fails still shows that it was
        // reached.
        ++heard;
        if (fails) Fail("deaf");
    }

    static DataEventProbe& For(EventID event) {
        return Template("Probe", [event](Object& object) { object.Add<DataEventProbe>().event = event; })
            .Create()
            .Get<DataEventProbe>();
    }

    EventID event = EventID::None;
    int heard = 0;
    bool fails = false;
};

TEST_F(DataManagerTest, BothLoadsOfTheFirstLaunchGiveTheStartingGoodsButNoLaterLaunchDoes) {
    const GameConfig config = *DataManager::GameConfig();
    EXPECT_EQ(Save::Coin(), config.CoinBase);
    EXPECT_EQ(Save::Diamond(), config.DiamondBase);
    EXPECT_EQ(Prefs::GetInt("MaxStoreSilo"), config.BaseStoreSlilo);
    EXPECT_EQ(Prefs::GetInt("MaxStoreStorage"), config.BaseStoreStorage);

    const ProductData* saw = &Product("Saw");
    // This is the second load of the first launch. Coins are set and stay at the base, but tools
    // are added: 3 from each load make 6. The table rows stay in place, so pointers to them remain
    // valid.
    DataManager::Load();
    EXPECT_EQ(saw, &Product("Saw"));
    EXPECT_EQ(Save::Coin(), config.CoinBase);
    for (const char* tool : ProductName::StartingTools) EXPECT_EQ(Product(tool).total(), 6) << tool;

    // Any amount other than the base would do; it shows that a relaunch does not give the starting
    // coins again.
    Save::SetCoin(7);
    Relaunch();
    EXPECT_TRUE(Save::IsFirtOpen());
    EXPECT_EQ(Save::Coin(), 7);
    EXPECT_EQ(Product("Saw").total(), 6);

    DataManager::Reset();
    DataManager::Load();
    EXPECT_EQ(Save::Coin(), config.CoinBase);
}

// First-run data is for a store that no play has touched; a few damaged entries must not make a played farm look so.
TEST_F(DataManagerTest, OnlyAStoreWithNoSignOfPlayGetsTheFirstRunData) {
    struct Case {
        // Names the case in the failure trace.
        const char* what;
        /// None deletes the entry.
        std::vector<std::pair<const char*, std::optional<PrefValue>>> entries;
        bool isFirstStart;
    };
    const std::vector<Case> cases{
        {"the first flag of the wrong kind, a level out of range, no silo",
         {{"IsFirtOpen", "1"}, {"LevelGame", -5}, {"MaxStoreSilo", {}}},
         false},
        {"the same, with the storage and the building count gone too",
         {{"IsFirtOpen", 0.5},
          {"LevelGame", "Bread"},
          {"MaxStoreSilo", {}},
          {"MaxStoreStorage", {}},
          {"TotalObject", {}}},
         false},
        {"the first flag gone and the level at 0", {{"IsFirtOpen", {}}, {"LevelGame", 0}, {"MaxStoreSilo", {}}}, false},
        {"a farm at the first level that never quit and lost its capacities",
         {{"IsFirtOpen", 0}, {"LevelGame", 1}, {"MaxStoreSilo", {}}, {"MaxStoreStorage", {}}},
         false},
        {"nothing but the settings", {{"localize", "vi-VN"}, {"musicToggle", 1}}, true},
    };
    // Past the first level, with buildings, stock and larger stores.
    const std::vector<std::pair<const char*, PrefValue>> playedFarm{
        {"IsFirtOpen", 1},     {"LevelGame", 7},        {"Coin", 500'000},     {"Diamond", 900},
        {"TotalObject", 12},   {"FirstGame", 1},        {"countBuildLand", 6}, {"totalProductSaw", 40},
        {"MaxStoreSilo", 300}, {"MaxStoreStorage", 150}};
    const GameConfig config = *DataManager::GameConfig();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        DataManager::Reset();
        if (!test.isFirstStart) {
            // The played farm is written first and the case's entries then damage it. For a first
            // start the store stays empty but for those entries.
            for (const auto& [key, value] : playedFarm) Prefs::Set(key, value);
        }
        for (const auto& [key, value] : test.entries) value ? Prefs::Set(key, *value) : Prefs::Delete(key);
        Relaunch();

        EXPECT_EQ(Save::Coin(), test.isFirstStart ? config.CoinBase : 500'000);
        EXPECT_EQ(Save::Diamond(), test.isFirstStart ? config.DiamondBase : 900);
        // A first start gives 3 saws here, since `Relaunch` follows an empty store with one load;
        // the played farm keeps its 40.
        EXPECT_EQ(Product("Saw").total(), test.isFirstStart ? 3 : 40);
        // The comparison must be true for a first start and false otherwise. A played farm that
        // lost its silo capacity must therefore not get the base written back.
        EXPECT_EQ(Prefs::GetInt("MaxStoreSilo") == config.BaseStoreSlilo, test.isFirstStart);
    }
}

TEST_F(DataManagerTest, QuitStoresOnlyTheBooksThatWereLoaded) {
    Prefs::SetString("saveOrder_Harbor", "kept");
    // Pausing and resuming must not write the order book; only the quit below does.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_FALSE(Prefs::Has("saveOrder"));

    engine->Quit();
    EXPECT_TRUE(Prefs::Has("saveOrder"));
    // The harbor's book was not loaded, so the quit must leave its text alone instead of writing
    // an empty book over it.
    EXPECT_EQ(Prefs::GetString("saveOrder_Harbor"), "kept");
    EXPECT_FALSE(Save::IsFirtOpen());
    // After a quit the tables are gone, and a further load throws instead of starting over.
    EXPECT_EQ(DataManager::ProductAsset(), nullptr);
    EXPECT_THROW(DataManager::Load(), std::runtime_error);
}

TEST_F(DataManagerTest, AStockChangeIsAnnouncedAndSurvivesAFailingListener) {
    DataEventProbe& probe = DataEventProbe::For(EventID::OnLoadUiOrderMap);
    probe.fails = true;
    Product("Wheat").AddTotal(4);
    EXPECT_EQ(probe.heard, 1);
    // The stock has changed although the listener threw, and the error did not reach the caller of
    // `AddTotal`.
    EXPECT_EQ(Product("Wheat").total(), 4);
}

TEST_F(DataManagerTest, WildStoredNumbersStopAtTheLimits) {
    for (const char* key : {"LevelGame", "LevelMap", "LevelStoreSilo", "MaxStoreSilo", "totalProductWheat",
                            "totalProductCorn", "AchievementLevel0", "countBuildHenhouse"}) {
        Prefs::SetInt(key, INT_MAX);
    }
    Relaunch();
    const GameConfig& config = *DataManager::GameConfig();
    Product("Wheat").AddTotal(1);
    // The 10 is added to the capacity, not put in its place, so the result has to stop at
    // `INT_MAX` instead of overflowing.
    Save::SetMaxStore(ObjectMouseDown::Silo, 10);
    // Sums must hold at the limit too: wheat and corn are both at `INT_MAX`, and the silo's total
    // still reads `INT_MAX`.
    EXPECT_THAT((std::vector{Product("Wheat").total(), data->productAsset.GetTotal(ObjectMouseDown::Silo),
                             Save::GetMaxStore(ObjectMouseDown::Silo), config.coinByAds(), config.coinMap(),
                             config.GetStoreUpgrade(ObjectMouseDown::Silo), data->achievementAsset.At(0)->maxAchire()}),
                testing::Each(INT_MAX));
    EXPECT_EQ(DataManager::LevelAsset()->NextDataLevel()->exp, MaxAmount);
    EXPECT_EQ(data->shopAsset.Find("Chicken")->GetPrice(), data->shopAsset.Find("Chicken")->price);

    // The other extreme: a level far below the range must still lead to level 1 as the next one,
    // and to one order.
    Prefs::SetInt("LevelGame", INT_MIN);
    Relaunch();
    EXPECT_EQ(DataManager::LevelAsset()->NextDataLevel()->level, 1);
    EXPECT_EQ(data->orderAsset.Count(), 1);
}

TEST_F(DataManagerTest, TheTutorialAdvancesOnlyFromWhereItStands) {
    const DataEventProbe& guide = DataEventProbe::For(EventID::OnLoadTutorial);
    // The tutorial stands at 0, so a move from 3 is refused, and so is a move from 0 that belongs
    // to another step.
    EXPECT_FALSE(Tutorial::Advance(TutorialStep::SowAndHarvest, 3, 4));
    EXPECT_FALSE(Tutorial::Advance(TutorialStep::BuyChicken, 0, 1));
    EXPECT_TRUE(Tutorial::Advance(TutorialStep::SowAndHarvest, 0, 1));
    EXPECT_EQ(Prefs::GetInt("stepTutorialCurrent"), 1);

    Save::SetIsTutorial(false);
    // The position would fit, as it stands at 1, but with the tutorial off nothing advances. The
    // probe's single event came from the one successful move.
    EXPECT_FALSE(Tutorial::Advance(TutorialStep::SowAndHarvest, 1, 2));
    EXPECT_EQ(guide.heard, 1);
}

TEST_F(DataManagerTest, PlayTimeRunsTrulyAcrossNewYear) {
    Device::SetClock({2027, 12, 31, 23, 59, 0});
    DataManager::Load();
    data->userData.SetTotalTimePlay(999);
    // The 999 does not come back: the total reads 0 and then follows the clock. From 23:59 to
    // 00:01 makes 120 seconds, even though the year and the day of the year jump.
    EXPECT_EQ(data->userData.TotalTimePlay(), 0);
    Device::SetClock({2028, 1, 1, 0, 1, 0});
    EXPECT_EQ(data->userData.TotalTimePlay(), 120);
}

TEST_F(DataManagerTest, StreaksFollowTheGameState) {
    Build([](Object& object) {
        object.Add<GameStateManager>();
        object.Add<GameStatisticsManager>();
    });
    // A reference, so the values read after each round are the current ones.
    const UserData& user = data->userData;
    const auto play = [&](GameState result) {
        // Each round has to enter play before its result, as the results are counted per round.
        GameStateManager::Play();
        GameStateManager::SetCurrentState(result);
        return std::pair(user.WinStreak(), user.LoseStreak());
    };
    EXPECT_EQ(play(GameState::WaitGameOver), std::pair(0, 1));
    EXPECT_EQ(play(GameState::WaitGameOver), std::pair(0, 2));
    EXPECT_EQ(play(GameState::WaitComplete), std::pair(1, 0));
    EXPECT_EQ(play(GameState::WaitComplete), std::pair(2, 0));
    EXPECT_EQ(play(GameState::WaitGameOver), std::pair(0, 1));
    EXPECT_EQ(user.TotalPlay(), 5);
    EXPECT_EQ(user.level, 2);
}

TEST_F(DataManagerTest, TheUserRecordRefusesImplausibleValues) {
    UserData& user = data->userData;
    const std::string group = user.ABTesting();
    user.SetABTesting("Z");
    EXPECT_EQ(user.ABTesting(), group);
    user.SetScaleCoin(2.5f);
    EXPECT_EQ(user.scaleCoin(), 1);
    user.SetLimitedDateTime({2027, 4, 10, 9, 0, 0});
    // The date asked for, 10 April at 9:00, is not taken; 10 March at 9:01 is read back.
    EXPECT_EQ(user.limitedDateTime(), (DateTime{2027, 3, 10, 9, 1, 0}));

    std::string toast;
    UserData::errorRaised.Connect(data, [&](const std::string& text) { toast = text; });
    user.SetTotalCoin(50);
    user.SetTotalCoin(20);
    // Going from 0 to 50 counts as 50 earned, and from 50 to 20 as 30 spent.
    EXPECT_EQ(std::pair(user.totalCoinEarn, user.totalCoinSpend), std::pair(50, 30));
    user.SetTotalCoin(2'000'000'000);
    user.SetTotalCoin(5);
    // Neither the two billion nor the 5 remains: the total is put to 100 and the message is
    // raised.
    EXPECT_EQ(user.totalCoin(), 100);
    EXPECT_EQ(toast, "Don't do that!");
}

}  // namespace
