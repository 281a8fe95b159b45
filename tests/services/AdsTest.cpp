/*
 * Checks advertising at two levels: the static requests that report an event and call back, and
 * the base class shared by networks. The base class is driven through a derived class whose hooks
 * only count loads and note pauses, while the tests call the network's own events by hand. Answers
 * and reports are gathered in lists, and frames have to run before the answer to a closed ad is
 * read.
 */
#include <gmock/gmock.h>

#include "engine/device/Analytics.h"
#include "services/ads/AdsBase.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ExitGame.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using AdFacadeTest = EngineTest;

TEST_F(AdFacadeTest, ARequestIsReportedAndThenCompletesAtOnce) {
    Build(AdsManager::AddTo);
    std::vector<std::string> calls;
    const auto note = [&](const std::string& what) { return [&calls, what] { calls.push_back(what); }; };
    // Event names and callbacks go into one list, which shows their order: the reward comes
    // straight after its own request is reported. "closed" and "failed" must not appear in it.
    Analytics::Get().sent.Connect(nullptr,
                                  [&](const std::string& name, const AnalyticsData&) { calls.push_back(name); });

    AdsManager::ShowVideoAds(note("reward"), note("closed"), note("failed"));
    AdsManager::ShowFullNormal();
    AdsManager::ShowAdOpening();
    // Leaving the game accounts for the second "interstitial_call" and for the request to quit.
    Build([](Object&) {}).Add<ExitGame>().ExitGameHandle();
    RunSeconds(1);
    EXPECT_THAT(
        calls, ElementsAre("video_reward_call", "reward", "interstitial_call", "ad_opening_call", "interstitial_call"));
    EXPECT_TRUE(Device::Get().isQuitRequested);
}

// Fills in the hooks that the base class calls. Rewarded and interstitial loads share one counter,
// so a test should use only one kind if it checks the count.
struct StandInNetwork : AdsBase<StandInNetwork> {
    void RewardInit() override {}
    void RewardLoad() override { ++loads; }
    void RewardOnReady() override {}
    void InterInit() override {}
    void InterLoad() override { ++loads; }
    void InterOnReady() override {}
    void InitBanner() override {}
    void LoadBanner() override {}
    void PauseApp(bool pause) override { isPaused = pause; }

    int loads = 0;
    bool isPaused = false;
};

class AdsBaseTest : public EngineTest {
protected:
    AdsBaseTest() {
        Build([](Object& object) { object.Add<MainThreadDispatcher>(); });
    }

    StandInNetwork& Start(Platform platform) {
        // The platform is set before the network is built, since the unit id in use has to follow
        // it. Clearing the answers lets one test start several networks in turn.
        Device::Get().info.platform = platform;
        answers.clear();
        Build([](Object& object) {
            auto& network = object.Add<StandInNetwork>();
            network.rewardIdANDROID = "android";
            network.rewardIdIPHONE = "iphone";
        });
        return *StandInNetwork::instance;
    }

    std::vector<AdEvent> answers;
    StandInNetwork::StatusCallback answer = [this](AdEvent event) { answers.push_back(event); };
};

TEST_F(AdsBaseTest, AFailedLoadIsRetriedThreeTimesForEachRequest) {
    StandInNetwork& network = Start(Platform::Android);
    for (const int request : {0, 1}) {
        network.RewardShow(answer, "shop", "coins");
        for (int failure = 0; failure < 5; ++failure) {
            network.RewardOnLoadFailed("no fill", {});
            RunSeconds(2.9);
            // At 2.9 s the retry for this failure is still to come, and the 0.2 s below carries
            // time past it. The first request reads 0, 1, 2, 3, 3, so the fourth failure loads
            // nothing more. The second reads 3, 4, 5, 6, 6: its allowance starts afresh, and
            // showing adds no load itself.
            EXPECT_EQ(network.loads, 3 * request + std::min(failure, 3));
            RunSeconds(0.2);
        }
    }
    // Five failures were fed in for each request, yet each request is answered just once.
    EXPECT_THAT(answers, ElementsAre(AdEvent::Fail, AdEvent::Fail));
    EXPECT_FALSE(network.isPaused);
}

TEST_F(AdsBaseTest, OnlyAVideoWatchedToItsEndIsAnsweredWithSuccess) {
    const struct {
        Platform platform;
        const char* unitId;
        bool isWatched;
        // A video closed early gets no answer at all on Android, but Close on the iPhone, so a
        // caller cannot count on being told.
        std::vector<AdEvent> expected;
    } cases[] = {{Platform::Android, "android", true, {AdEvent::Success}},
                 {Platform::Android, "android", false, {}},
                 {Platform::IPhone, "iphone", true, {AdEvent::Success}},
                 {Platform::IPhone, "iphone", false, {AdEvent::Close}}};
    for (const auto& [platform, unitId, isWatched, expected] : cases) {
        StandInNetwork& network = Start(platform);
        EXPECT_EQ(StandInNetwork::RewardUnitId, unitId);
        network.RewardShow(answer, "shop", "coins");
        if (isWatched) network.RewardOnShowSuscess({});
        network.RewardOnClose();
        // Even a success is held back until later frames, so callers must not expect the answer
        // inside the close call.
        EXPECT_TRUE(answers.empty());
        RunFrames(3);
        EXPECT_EQ(answers, expected) << unitId << isWatched;
        // Every case has a new network, so this is the single load that one showing brings about.
        EXPECT_EQ(network.loads, 1);
    }
}

TEST_F(AdsBaseTest, AnInterstitialIsAnsweredOnceAndReportsEveryStep) {
    StandInNetwork& network = Start(Platform::Android);
    std::vector<AdEvent> reports;
    StandInNetwork::SetStatus.Connect(&network, [&](AdType, AdEvent event, auto, auto) { reports.push_back(event); });
    network.refillUnitId = true;
    network.InterShow(answer, "level", "up");
    // The unit id is made by joining the two names given to InterShow, "level" and "up".
    EXPECT_EQ(StandInNetwork::InterUnitId, "levelup");
    EXPECT_TRUE(network.isPaused);

    network.InterOnClick();
    network.InterOnShowSuscess();
    network.InterOnClose();
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre(AdEvent::Success));
    // The listener hears of all four steps, while the caller above is answered only with the
    // success: neither the click nor the close reaches it.
    EXPECT_THAT(reports, ElementsAre(AdEvent::Show, AdEvent::Click, AdEvent::Success, AdEvent::Close));
    EXPECT_FALSE(network.isPaused);
}

}  // namespace
