/*
 * Runs the whole game in a mini-game build and checks its host: what a win pays, which level and
 * version come next, and which picture the loss panel shows. Each test starts the game, waits 8
 * seconds for a level to be in play, and then acts through the host or by posting events. Levels
 * are replaced under one parent object, so a frame has to run after a replay before the new one is
 * read. Progress and coins are read from the player's saved values.
 */
#include "minigames/GameManagerMiniGame.h"

#include <set>

#include "data/PlayerPrefSave.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "minigames/farmrescue/MG3_Player.h"
#include "minigames/farmrescue/MG3_UIManager.h"
#include "scenes/Game.h"
#include "support/EngineTest.h"

namespace {

class MiniGameHostTest : public EngineTest {
protected:
    GameManagerMiniGame& StartTower(bool isTest = false) {
        StartGame({.variant = BuildMarketing::MiniGameTower, .isTest = isTest});
        RunSeconds(8);
        // The cast to a reference throws if another kind of host is running, which ends the test
        // before it can use the wrong one.
        return dynamic_cast<GameManagerMiniGame&>(*MiniGameHost::instance);
    }

    std::string LevelAfterReplay(GameManagerMiniGame& host) {
        host.Replay();
        RunFrames();
        // Exactly one child means that the old level has gone and Child(0) is the new one.
        EXPECT_EQ(host.parentLevel->ChildCount(), 1);
        return host.parentLevel->Child(0).name;
    }
};

TEST_F(MiniGameHostTest, EachSpawnedLevelIsWonOnce) {
    GameManagerMiniGame& host = StartTower();
    // Coins are compared with the amount at the start, so the test does not depend on what a new
    // player owns.
    const int coins = PlayerPrefSave::Coin();
    for (int round = 1; round <= 2; ++round) {
        host.Win();
        // One level is won three times: by call, by event, and by call again after 3 seconds. Only
        // one counts, until Next brings a level that can be won anew; after round 2 the gain is
        // 400.
        PostEvent(EventID::OnGameWin);
        RunSeconds(3);
        host.Win();
        RunSeconds(3);
        EXPECT_EQ(PlayerPrefSave::LevelMiniGame(), round);
        EXPECT_EQ(PlayerPrefSave::Coin(), coins + 200 * round);
        host.Next();
    }
}

TEST_F(MiniGameHostTest, TheForcedLevelHoldsWithTheTestSwitch) {
    GameManagerMiniGame& host = StartTower(true);
    // Forced levels count from 1, as the level names do. The next test sets the same value without
    // the switch and gets the first level.
    host.LevelTest = 3;
    EXPECT_EQ(LevelAfterReplay(host), "tower_03");
}

TEST_F(MiniGameHostTest, TheForcedLevelIsIgnoredWithoutIt) {
    GameManagerMiniGame& host = StartTower();
    host.LevelTest = 3;
    EXPECT_EQ(LevelAfterReplay(host), "tower_01");
}

TEST_F(MiniGameHostTest, TheRotationSkipsDisabledVersions) {
    // The search starts after the current version and wraps around: v3 leads to v1, and v1 with v2
    // disabled leads to v3. If the current version is the only one enabled, it stays.
    const struct {
        std::string from, enabled, to;
    } cases[] = {{"v1", "v1 v2 v3", "v2"}, {"v2", "v1 v2 v3", "v3"}, {"v3", "v1 v2 v3", "v1"}, {"v1", "v1 v3", "v3"},
                 {"v2", "v1 v2", "v1"},    {"v3", "v2 v3", "v2"},    {"v2", "v2", "v2"}};
    for (const auto& [from, enabled, to] : cases) {
        // All three switches are written for every case, as they would otherwise carry over from
        // the one before.
        for (const char* version : {"v1", "v2", "v3"})
            PlayerPrefSave::SetEnableMiniGame(version, enabled.find(version) != std::string::npos);
        PlayerPrefSave::SetVersionMinigame(from);
        GameManagerMiniGame::NextVersionMinigame();
        EXPECT_EQ(PlayerPrefSave::version_minigame(), to) << from << " with " << enabled;
    }
}

/// The picture that the loss panel shows once the level in play is lost.
std::string LossPicture(Object& panel) { return panel.FindChild("Picture")->Get<Image>().sprite.Name(); }

struct CaptiveCase {
    BuildMarketing variant;
    int level;
    std::string animal;
};

class LossPictureTest : public EngineTest, public testing::WithParamInterface<CaptiveCase> {};

TEST_P(LossPictureTest, ShowsTheCaptiveOfTheLevel) {
    const auto& [variant, level, animal] = GetParam();
    // The test switch has to be on, or the host would ignore the level set below.
    StartGame({.variant = variant, .isTest = true});
    RunSeconds(8);
    auto& host = dynamic_cast<GameManagerMiniGame&>(*MiniGameHost::instance);
    host.LevelTest = level;
    host.Replay();
    RunFrames();
    PostEvent(EventID::OnGameLost);
    RunFrames();
    EXPECT_EQ(LossPicture(*host.lost1), "minigame/still_caged_" + animal);
}

INSTANTIATE_TEST_SUITE_P(Levels, LossPictureTest,
                         testing::Values(CaptiveCase{BuildMarketing::MiniGameTower, 1, "sheep"},
                                         CaptiveCase{BuildMarketing::MiniGameTower, 3, "pig"},
                                         CaptiveCase{BuildMarketing::MiniGameRescue, 1, "chicken"},
                                         CaptiveCase{BuildMarketing::MiniGameRescue, 4, "cow"}));

class HeroLossPictureTest : public EngineTest, public testing::WithParamInterface<BuildMarketing> {};

// Each spawn draws the hero a look, and the loss shows the one that was just lost, under either host.
TEST_P(HeroLossPictureTest, ShowsTheLookOfTheHeroJustLost) {
    StartGame({.variant = GetParam()});
    RunSeconds(8);
    // The pointer cast gives null under the farm-rescue host, which keeps its loss panel in its
    // own screen.
    auto* idleHost = dynamic_cast<GameManagerMiniGame*>(MiniGameHost::instance.Get());
    Object& panel = idleHost ? *idleHost->lost1 : *World::Find<MG3_UIManager>()->uiLost;
    std::set<std::string> shown;
    for (int round = 0; round < 8; ++round) {
        PostEvent(EventID::OnGameLost);
        RunFrames();
        // The look is read before the replay is posted, because the replay draws another one.
        const std::string look = MiniGameHost::AnimalOf(*MiniGameHost::Player()->skeleton);
        EXPECT_EQ(LossPicture(panel), "minigame/still_caged_" + look) << "round " << round;
        shown.insert(look);
        PostEvent(EventID::OnMG3Replay);
        RunFrames();
    }
    // Were the look drawn only once, every round would match its picture all the same; this check
    // demands at least two looks in eight rounds.
    EXPECT_GT(shown.size(), 1u) << "the replays drew no new look";
}

INSTANTIATE_TEST_SUITE_P(Hosts, HeroLossPictureTest,
                         testing::Values(BuildMarketing::AllGame, BuildMarketing::MiniGameFarmRescue));

}  // namespace
