#include "minigames/GameManagerMiniGame.h"

#include "data/PlayerPrefSave.h"
#include "scenes/Game.h"
#include "support/EngineTest.h"

namespace {

class MiniGameHostTest : public EngineTest {
protected:
    GameManagerMiniGame& StartTower(bool isTest = false) {
        StartGame({.variant = BuildMarketing::MiniGameTower, .isTest = isTest});
        RunSeconds(8);
        return dynamic_cast<GameManagerMiniGame&>(*MiniGameHost::instance);
    }

    std::string LevelAfterReplay(GameManagerMiniGame& host) {
        host.Replay();
        RunFrames();
        EXPECT_EQ(host.parentLevel->ChildCount(), 1);
        return host.parentLevel->Child(0).name;
    }
};

TEST_F(MiniGameHostTest, EachSpawnedLevelIsWonOnce) {
    GameManagerMiniGame& host = StartTower();
    const int coins = PlayerPrefSave::Coin();
    for (int round = 1; round <= 2; ++round) {
        host.Win();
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
    host.LevelTest = 3;
    EXPECT_EQ(LevelAfterReplay(host), "tower_03");
}

TEST_F(MiniGameHostTest, TheForcedLevelIsIgnoredWithoutIt) {
    GameManagerMiniGame& host = StartTower();
    host.LevelTest = 3;
    EXPECT_EQ(LevelAfterReplay(host), "tower_01");
}

TEST_F(MiniGameHostTest, TheRotationSkipsDisabledVersions) {
    const struct {
        std::string from, enabled, to;
    } cases[] = {{"v1", "v1 v2 v3", "v2"}, {"v2", "v1 v2 v3", "v3"}, {"v3", "v1 v2 v3", "v1"}, {"v1", "v1 v3", "v3"},
                 {"v2", "v1 v2", "v1"},    {"v3", "v2 v3", "v2"},    {"v2", "v2", "v2"}};
    for (const auto& [from, enabled, to] : cases) {
        for (const char* version : {"v1", "v2", "v3"})
            PlayerPrefSave::SetEnableMiniGame(version, enabled.find(version) != std::string::npos);
        PlayerPrefSave::SetVersionMinigame(from);
        GameManagerMiniGame::NextVersionMinigame();
        EXPECT_EQ(PlayerPrefSave::version_minigame(), to) << from << " with " << enabled;
    }
}

}  // namespace
