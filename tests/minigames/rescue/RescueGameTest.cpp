/*
 * Plays numbered levels in a running game and checks how pulled pins, the hero, the door, the
 * coins and the end panels act on one another. The constructor starts the game and keeps its host.
 * A test then spawns a level, pulls pins by name and lets simulated time run after each pull. The
 * checks read positions, clips and panels at those moments, so the waits are as much a part of a
 * test as the pulls.
 */
#include "engine/animation/Rig.h"
#include "framework/events/EventDispatcherExtension.h"
#include "minigames/GameManagerMiniGame.h"
#include "minigames/rescue/MNG2_Key.h"
#include "minigames/rescue/MNG2_Player.h"
#include "minigames/rescue/RescueTags.h"
#include "scenes/Game.h"
#include "support/EngineTest.h"

namespace {

/// Plays the shipped levels under the real host.
class RescueGameTest : public EngineTest {
protected:
    // Tests note the hero's place right after this wait and later compare it to within 0.01, so
    // she has to be standing still by then.
    static constexpr double EntranceSeconds = 2.2;

    RescueGameTest() {
        StartGame({.variant = BuildMarketing::MiniGameRescue, .isTest = true});
        RunSeconds(8);
        host = dynamic_cast<GameManagerMiniGame*>(MiniGameHost::instance.Get());
    }

    void Spawn(int level, double thenWait = EntranceSeconds) {
        // The number has to be set before Replay, which starts the level it names.
        host->LevelTest = level;
        host->Replay();
        RunFrames();
        RunSeconds(thenWait);
    }

    Object* Piece(std::string_view name) const { return host->parentLevel->FindChild(name); }
    static Vec2 HeroPlace() { return MNG2_Player::instance->Owner().Position(); }

    void Pull(std::string_view pin, double thenWait) {
        // Calls the pin's handler directly instead of tapping the screen, so the pin has to be in
        // the current level still.
        Piece(pin)->Get<MNG2_Key>().PointerDown();
        RunSeconds(thenWait);
    }

    /// Runs until a panel is up, and then for long enough that the other one would have come too.
    std::string Outcome() {
        // Twenty steps of 0.5 s give a level ten seconds to end. With no panel up by then the
        // result is an empty string, and with both up it is "wonlost", so comparing with one word
        // also rules out the other panel.
        for (int step = 0; step < 20 && !host->win2->IsActive() && !host->lost2->IsActive(); ++step) RunSeconds(0.5);
        if (host->lost2->IsActive()) RunSeconds(4);
        return std::string(host->win2->IsActive() ? "won" : "") + (host->lost2->IsActive() ? "lost" : "");
    }

    Handle<GameManagerMiniGame> host;
};

TEST_F(RescueGameTest, TheHeroWaitsForHerPinsAndEachCountsOnce) {
    Spawn(2);
    const Vec2 start = HeroPlace();
    Pull("baitPin", 0.2);
    // The pin is pulled again 0.2 s after the first pull. If that counted as a second pin, she
    // would set off while boltPin is still in.
    Pull("baitPin", 2);
    EXPECT_NEAR(HeroPlace().x, start.x, 0.01);
    EXPECT_EQ(Piece("bear")->Get<Rig>().CurrentClip(), "idle1");
    EXPECT_FALSE(Piece("bait"));

    Pull("boltPin", MNG2_Key::SlideSeconds + 1);
    EXPECT_NEAR(HeroPlace().x - start.x, 4, 0.2);
}

TEST_F(RescueGameTest, TheDoorRisesOnceWhenItsLastPinIsOut) {
    Spawn(12);
    const float shut = Piece("door")->Position().y;
    Pull("stonePin", 2);
    Pull("cannonPin", 2.5);
    Pull("slopePin", 1.5);
    EXPECT_FALSE(Piece("dragon"));
    EXPECT_EQ(Piece("door")->Position().y, shut);

    Pull("boltPin", 0.7);
    // Asks for the door again while it is already open or opening. A repeat that took effect would
    // not leave it exactly 3 above its shut place.
    MNG2_Cua::instance->MoCua();
    RunSeconds(1);
    EXPECT_NEAR(Piece("door")->Position().y, shut + 3, 0.01);
}

TEST_F(RescueGameTest, AFallenWallSendsEveryCoinToTheHero) {
    Spawn(5);
    // Makes sure there are coins to begin with, as the check for none left would otherwise prove
    // nothing.
    ASSERT_EQ(World::FindAllTagged(RescueTags::Coin).size(), 6u);
    Pull("wallPin", 2.5);
    EXPECT_TRUE(World::FindAllTagged(RescueTags::Coin).empty());
    EXPECT_TRUE(MNG2_Player::instance->effectTienBay->IsActive());
    EXPECT_EQ(Piece("wolf")->Get<Rig>().CurrentClip(), "idle2");
}

TEST_F(RescueGameTest, TheTrapSwallowsCoinsAndOnlyAStoneBringsItsBridge) {
    Spawn(10);
    World::FindTagged(RescueTags::Coin)->SetPosition(Piece("trap")->Position() + Vec2{0, 1});
    // Counted before time runs on, while the coin just placed above the trap still exists, so that
    // its loss shows as one fewer.
    const std::size_t coins = World::FindAllTagged(RescueTags::Coin).size();
    RunSeconds(1);
    EXPECT_EQ(World::FindAllTagged(RescueTags::Coin).size(), coins - 1);
    EXPECT_FALSE(Piece("bridge")->IsActive());
    Pull("stonePin", 2.5);
    EXPECT_TRUE(Piece("bridge")->IsActive());
}

TEST_F(RescueGameTest, WhicheverComesFirstOfTheCageAndDeathHolds) {
    Spawn(1);
    Pull("stonePin", 3.6);
    // The win is settled by 3.6 s after the pull, so a death posted now must not change it.
    PostEvent(EventID::OnDeath);
    EXPECT_EQ(Outcome(), "won");

    Spawn(1);
    const Vec2 start = HeroPlace();
    Pull("stonePin", 0.3);
    // Here death comes 0.3 s after the pull, before the pin has finished. The next 0.9 s let it
    // finish, and she must still not walk.
    PostEvent(EventID::OnDeath);
    RunSeconds(0.9);
    EXPECT_NEAR(HeroPlace().x, start.x, 0.01) << "the pin that finished after her death set her walking";
    EXPECT_EQ(Outcome(), "lost");
}

}  // namespace
