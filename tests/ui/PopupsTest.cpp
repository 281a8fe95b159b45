// What a play script cannot see of the popups, the debug panel and the UI root's ways out, in the running farm.
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "engine/device/Device.h"
#include "engine/store/Files.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "scenes/Game.h"
#include "services/audio/MusicManager.h"
#include "services/debug/CameraTakeScreenShot1.h"
#include "services/debug/DebugMode.h"
#include "support/EngineTest.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/UiLevelUp.h"
#include "ui/shell/UIManager.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// Small frames keep captures small, and the enlarged camera shot below comes to 1280 by 720.
constexpr Vec2i SmallScreen{320, 180};

// The constructor only sets the screen size. Each test calls Start itself, which lets it choose
// the test switch.
class PopupsTest : public EngineTest {
protected:
    PopupsTest() : EngineTest({.screenSize = SmallScreen}) {}

    void Start(bool isTest = false) {
        // Both flags are saved before the game starts, so that it comes up as for a returning
        // player past the tutorial.
        PlayerPrefSave::SetIsTutorial(false);
        PlayerPrefSave::SetIsFirtOpen(false);
        StartGame({.variant = BuildMarketing::Farm, .isTest = isTest});
        RunSeconds(4);
    }

    static void ReachLevel(int level) {
        PlayerPrefSave::SetLevel(level);
        // The level is stored before the event is posted, so listeners that read it find the new
        // one.
        PostEvent(EventID::OnLevelUp);
    }

    // Decoding the file checks that it really is a readable PNG, not just that it exists.
    static Vec2i SizeOfPng(const std::string& path) { return Bitmap::DecodePng(Files::Read(path)).Size(); }
};

TEST_F(PopupsTest, ALevelThatComesOverAnUntakenRewardDoesNotCostIt) {
    Start();
    const int before = PlayerPrefSave::Coin();
    ReachLevel(4);
    ReachLevel(5);
    // Neither reward was taken when level 5 arrived, so this one click has to pay the coins of
    // both levels.
    GameUIManager::instance->uiLevelUp->Btn_Take_Click();
    const LevelAsset& levels = *DataManager::LevelAsset();
    EXPECT_EQ(PlayerPrefSave::Coin() - before, levels.At(4)->coin + levels.At(5)->coin);
}

TEST_F(PopupsTest, TheHarborsLevelDrawsTheShipsOrders) {
    Start();
    const int harborLevel = DataManager::GameConfig()->LevelUnlockOrderHarbor;
    // Stopping one level short shows that the orders are drawn at the harbor's level and not
    // before.
    ReachLevel(harborLevel - 1);
    EXPECT_FALSE(Prefs::Has("saveOrder_Harbor"));
    ReachLevel(harborLevel);
    EXPECT_TRUE(Prefs::Has("saveOrder_Harbor"));
}

TEST_F(PopupsTest, MusicThatIsSwitchedOffStaysSilentOnTheWayBackFromAMiniGame) {
    Start();
    const AudioSource& source = *MusicManager::AudioSourceReal();
    // A track that plays at volume 0 counts as silent, so both stopping and muting satisfy the
    // test.
    const auto isAudible = [&source] { return source.IsPlaying() && source.Volume() > 0; };
    ASSERT_TRUE(isAudible());
    MusicManager::instance->musicToggle->SetOn(false);
    GameStateManager::Idle();
    RunSeconds(4);
    GameStateManager::LoadGame();
    // Checks each of 300 frames, five seconds, because a short burst of music during the return
    // would be missed by a look at the end.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        ASSERT_FALSE(isAudible()) << frame;
    }
    MusicManager::instance->musicToggle->SetOn(true);
    RunSeconds(1);
    EXPECT_TRUE(isAudible());
}

TEST_F(PopupsTest, TheSettingsMusicSwitchFadesTheTrackWithoutRestartingIt) {
    Start();
    const AudioSource& source = *MusicManager::AudioSourceReal();
    Toggle& musicSwitch = *MusicManager::instance->musicToggle;
    ASSERT_EQ(source.Volume(), MusicManager::MaxVolume());
    const float playedBefore = source.PlayTime();

    musicSwitch.SetOn(false);
    // Long enough for the fade out, after which the track must still be running at volume 0.
    RunSeconds(0.55);
    EXPECT_EQ(source.Volume(), 0);
    EXPECT_TRUE(source.IsPlaying());
    musicSwitch.SetOn(true);
    RunSeconds(0.15);
    EXPECT_EQ(source.Volume(), MusicManager::MaxVolume());
    // The two waits add up to 0.55 + 0.15 = 0.7 seconds. A track that restarted or paused at the
    // switch would fall short of that.
    EXPECT_NEAR(source.PlayTime(), playedBefore + 0.7, 0.05);
}

TEST_F(PopupsTest, TheDebugLogKeepsTheNewestLinesUntilItIsHidden) {
    Start();
    // A fixed clock makes the time in each line predictable; no frame runs before the text is
    // compared.
    Device::SetClock({2027, 3, 10, 12, 5, 0});
    for (int line = 1; line <= 25; ++line) DebugMode::Log(std::to_string(line));
    DebugMode::LogError("bad");
    // Taking the error also keeps the fixture from failing the test for it.
    EXPECT_THAT(TakeErrors(), ElementsAre("bad"));

    const Label& log = *DebugMode::instance->textLog;
    EXPECT_THAT(
        log.Text(),
        StartsWith("--------------------\n12:05:00 PM - [ERROR] - bad\n--------------------\n12:05:00 PM - 25\n"));
    // Newest come first: the error, then 25 down to 9, so 18 of the 26 entries are kept.
    EXPECT_THAT(log.Text(), EndsWith(" - 9\n"));
    DebugMode::instance->ShowLogPanel(false);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(PopupsTest, TheScreenshotButtonWritesAPngThatLoadsBackAndCanBeDeleted) {
    Start();
    EXPECT_THAT(UIManager::screenshotPath(), EndsWith("/clover_acres.png"));
    UIManager::instance->takeScreenshot->clicked();
    // The capture is not finished when the click returns; these frames let the file be written.
    RunFrames(5);
    EXPECT_EQ(SizeOfPng(UIManager::screenshotPath()), SmallScreen);

    Sprite loaded;
    UIManager::GetScreenShot([&loaded](const Sprite& sprite) { loaded = sprite; });
    RunFrames(10);
    // The callback fills `loaded` during the frames above. Without this stop, an empty sprite
    // would go on to the size comparison.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.Size(), UIManager::SpriteScreenshotInGame().Size());

    UIManager::DelScreenShot();
    RunFrames(3);
    EXPECT_FALSE(Files::Exists(UIManager::screenshotPath()));
    // Deleting drops the sprite held in memory as well as the file.
    EXPECT_FALSE(UIManager::SpriteScreenshotInGame());
}

TEST_F(PopupsTest, AScreenshotThatCannotBeWrittenIsReportedAsFailed) {
    Start();
    // Writing a file beneath the screenshot's own path turns that path into a folder, so no PNG
    // can be written there.
    Files::Write(UIManager::screenshotPath() + "/in the way", "");
    std::vector<bool> answers;
    UIManager::TakeScreenShot(
        0, true, [&answers](bool isSaved) { answers.push_back(isSaved); }, false);
    RunFrames(5);
    // Exactly one answer is expected: a failure must still call back, and only once.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(PopupsTest, APlayersGameHasNoCameraScreenshots) {
    Start();
    // Start leaves isTest false here; the next test passes true and finds the component.
    EXPECT_EQ(World::Find<CameraTakeScreenShot1>(), nullptr);
}

TEST_F(PopupsTest, TheTestSwitchAddsEnlargedCameraScreenshots) {
    Start(true);
    World::Find<CameraTakeScreenShot1>()->SaveOneScreenshot();
    // The name is built from the simulated clock. No frame runs after the shot, so the second read
    // here is the one it used.
    const std::string name = fmt::format("SS-2027.03.10.09.00.{:02}.png", Device::Now().second);
    EXPECT_EQ(SizeOfPng(Files::Join(Device::DesktopFolder(), name)), SmallScreen * 4);
}

TEST_F(PopupsTest, FeedbackOpensAnEscapedMailAndABadAddressIsLogged) {
    Start();
    UIManager::instance->email = "farm@example.com";
    UIManager::instance->emailCC = "copy@example.com";
    UIManager::Feedback("a+b&c=é");
    // An assertion, because front() below needs an element.
    ASSERT_THAT(Device::Get().openedUrls, SizeIs(1));
    const std::string& mail = Device::Get().openedUrls.front();
    EXPECT_THAT(
        mail, StartsWith("mailto:farm@example.com?cc=copy@example.com&subject=Feedback%20from%20Clover%20Acres&body="));
    // A raw & or = would be read as part of the address's own fields. The é becomes two escapes,
    // one for each of its UTF-8 bytes, and the text sits between a line break and three
    // exclamation marks.
    EXPECT_THAT(mail, HasSubstr("%0Aa%2Bb%26c%3D%C3%A9%21%21%21"));

    // The refused address is logged as an error, which the next line takes.
    UIManager::OpenUrl("--no address");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Unable to open URL: ")));
}

}  // namespace
