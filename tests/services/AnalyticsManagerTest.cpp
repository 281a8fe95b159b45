/*
 * Checks the event names and parameters that the analytics layer sends, whether events are logged
 * directly or follow from a change of game state, and how a remote fetch reports failure. The
 * fixture listens to the signal for sent events, so a test can change saved values, log an event
 * and read the outcome at once.
 */
#include "services/analytics/AnalyticsManager.h"

#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "framework/states/GameStateManager.h"
#include "services/analytics/OutsideServices.h"
#include "support/DataTest.h"

namespace {

using testing::ElementsAre;

class AnalyticsManagerTest : public DataTest {
protected:
    AnalyticsManagerTest() {
        Analytics::Get().sent.Connect(nullptr, [this](const std::string& name, const AnalyticsData& parameters) {
            names.push_back(name);
            lastParameters = Analytics::ToJson(parameters);
        });
    }

    std::vector<std::string> names;
    // Overwritten by each event, while the names pile up, so it has to be read before the next
    // event is logged.
    std::string lastParameters;
};

TEST_F(AnalyticsManagerTest, NamesAreCutAndThenTurnedIntoLowerCaseWords) {
    // A name that holds an underscore is only put in lower case. In others a capital starts a new
    // word, except at the front or after a space. The last case shows that the cut to 32
    // characters comes first: it drops "_cut", and the B left at the end is then split off, which
    // makes the sent name 33 long.
    const std::pair<std::string, std::string> cases[] = {
        {"Levelup", "levelup"},
        {"DeleteOrder_Click", "deleteorder_click"},
        {"ShowVideoReward", "show_video_reward"},
        {"ABTest", "a_b_test"},
        {"Exit Game2Day", "exit game2_day"},
        {std::string(31, 'a') + "B_cut", std::string(31, 'a') + "_b"},
    };
    for (const auto& [given, sent] : cases) {
        AnalyticsManager::LogEvent(given);
        // Taking the names out empties the list, so each case sees only its own event.
        EXPECT_THAT(std::exchange(names, {}), ElementsAre(sent));
    }
    AnalyticsManager::LogEvent("");
    EXPECT_TRUE(names.empty());
}

TEST_F(AnalyticsManagerTest, TheEditorPrintsInsteadOfSending) {
    std::string printed;
    Log::SetSink([&](LogLevel, std::string_view line) { printed = line; });
    Device::Get().info.platform = Platform::MacEditor;
    AnalyticsManager::LogEvent("ShopOpen", {{"level", 3}, {"item", "Wheat"}});
    // The sink writes to a local string, so it has to be taken out before that string goes out of
    // scope.
    Log::SetSink({});
    EXPECT_EQ(printed, "shop_open\n{\"level\": [3],\"item\": [Wheat]}");
    EXPECT_TRUE(names.empty());
}

TEST_F(AnalyticsManagerTest, ParametersComeFromTheFarmAndTheUserRecord) {
    PlayerPrefSave::SetLevel(4);
    PlayerPrefSave::SetCoin(30);
    PlayerPrefSave::SetDiamond(2);
    // The half second shows that the time is sent in whole seconds and rounded down: 5.5 becomes
    // 5.
    RunSeconds(5.5);
    AnalyticsManager::LogEvent("Levelup", AnalyticsManager::LevelTimeAndWallet());
    EXPECT_EQ(lastParameters, R"({"level":4,"time":5,"coin":30,"diamond":2})");
    AnalyticsManager::LogAds(AdType::VideoReward, AdEvent::Fail, "", "coins");
    EXPECT_EQ(names.back(), "videoreward_fail");
    EXPECT_EQ(lastParameters, R"({"source":"Unknow_coins","placementName":"Unknow","itemId":"coins"})");

    // With the data object gone, asking for the user's parameters must still work and give none.
    // The frame lets the removal take effect.
    data->Owner().Destroy();
    RunFrames();
    AnalyticsManager::LogEvent("game_start", AnalyticsManager::logUser());
    EXPECT_EQ(lastParameters, "{}");
}

TEST_F(AnalyticsManagerTest, OnlyALevelsFirstWinIsReportedAsSuch) {
    Build([](Object& object) {
        object.Add<GameStateManager>();
        object.Add<AnalyticsManager>();
    });
    GameStateManager::Complete();
    GameStateManager::GameOver();
    // The same level is won again after a loss, and this time "first_win" is missing, while the
    // other two names are sent as before.
    GameStateManager::Complete();
    EXPECT_THAT(names, ElementsAre("win_level", "first_win", "win_1", "lose_level", "lose_1", "win_level", "win_1"));
}

TEST_F(AnalyticsManagerTest, ARemoteFetchFailsOfflineAndTimesOutOnline) {
    Build([](Object& object) { object.Add<FirebaseHelper>(); });
    std::vector<FirebaseStatus> answers;
    const auto answer = [&](FirebaseStatus status) { answers.push_back(status); };
    FirebaseHelper::FetchRemoteData(answer, 12, 1);
    // The first fetch is made without a connection and ends as Faulted. With one, the second waits
    // out its limit of 1 s, which the 1.1 s below just passes.
    Device::Get().info.reachability = Reachability::LocalNetwork;
    FirebaseHelper::FetchRemoteData(answer, 12, 1);
    RunSeconds(1.1);
    EXPECT_THAT(answers, ElementsAre(FirebaseStatus::Faulted, FirebaseStatus::TimeOut));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Firebase] NULL", "[Firebase] DoFetchRemoteData TimeOut 1.0"));
}

}  // namespace
