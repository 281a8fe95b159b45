/*
 * Tests the farm-rescue game on an empty lane, with the in-farm host waiting and no level loaded
 * unless a test asks for one. Heroes, stops, hazards and actors are placed by hand along the x
 * axis and set going by posted events and keys. Time is then run, and a witness in the same scene
 * counts the wins, losses and keys that the pieces post. Most timings follow from the hero's speed
 * of 5 units a second.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/events/Messages.h"
#include "minigames/farmrescue/MG3.h"
#include "minigames/farmrescue/MG3_Enemy.h"
#include "minigames/farmrescue/MG3_Hazards.h"
#include "minigames/farmrescue/MG3_Key.h"
#include "minigames/farmrescue/MG3_LevelController.h"
#include "minigames/farmrescue/MG3_Manager.h"
#include "minigames/farmrescue/MG3_Rotate.h"
#include "minigames/farmrescue/MG3_StopHandle.h"
#include "minigames/farmrescue/MG3_UIManager.h"
#include "scenes/minigames/MiniGameCameras.h"
#include "scenes/minigames/farmrescue/Animals.h"
#include "scenes/minigames/farmrescue/InFarmHost.h"
#include "support/DataTest.h"
#include "ui/shell/GameShell.h"

namespace {

class Witness : public GameComponent {
public:
    std::vector<std::string> keys;
    int wins = 0;
    int losses = 0;

private:
    // Listening starts when the component is enabled, so the counts cover what is posted after the
    // fixture is built.
    void Enabled() override {
        Listen(EventID::OnCompleteKeyHandle, &Witness::OnKey);
        Listen(EventID::OnGameWin, &Witness::OnWin);
        Listen(EventID::OnGameLost, &Witness::OnLoss);
    }
    void OnKey(const MessagerKeyHandle& key) { keys.push_back(key.nameObjectAction); }
    void OnWin() { ++wins; }
    void OnLoss() { ++losses; }
};

/// The in-farm host, idle until it is called, and loose pieces to try on an empty lane.
class FarmRescueTest : public DataTest {
protected:
    // The shell gets its camera before the host is added, and one run of frames follows so that a
    // test begins with the pieces awake.
    FarmRescueTest() {
        Build([this](Object& scene) {
            shell.cameraMinigameInFarm = AddMiniGameCameras(scene).cameraMinigameInFarm;
            AddInFarmHost(scene);
            host = scene.FindBelow<MG3_Manager>();
            screen = scene.FindBelow<MG3_UIManager>();
            witness = scene.Add<Witness>();
        });
        RunFrames();
    }

    static Object& Point(Vec2 place) {
        return Build([place](Object& point) { point.SetPosition(place); });
    }

    static Object& Tagged(const char* tag, float x, std::string name = "Object") {
        return Build(
            [=](Object& object) {
                object.tag = tag;
                object.SetPosition({x, 0});
                // Thin along the lane and tall across it, so a walker meets it close to x even
                // when it is somewhat above or below the axis.
                object.Add<Collider>(Shape::Rectangle({0.2f, 10}), true);
            },
            std::move(name));
    }

    static MG3_StopHandle& Stop(std::string name, float x) {
        Object& object = Tagged(MG3::Tags::Stop, x, std::move(name));
        auto& stop = object.Add<MG3_StopHandle>();
        // Opening a stop disables this collider, so the stop has to be told which one is its own.
        stop.box = object.Get<Collider>();
        return stop;
    }

    /// Walks from the origin at 5 units a second.
    static Object& Hero(std::vector<Handle<Object>> path) {
        Object& hero = FarmRescue::Hero().Create();
        hero.Get<MG3_Player>().Init({}, std::move(path), 5, {});
        return hero;
    }

    GameShell shell;
    Handle<MG3_Manager> host;
    Handle<MG3_UIManager> screen;
    Handle<Witness> witness;
};

// Each direction has a narrow window, and angles between them give none. Up lies on both sides of
// the full turn, at 350 and at 5 to 10, yet 0 itself is none.
TEST(FarmRescueDial, OnlyNarrowWindowsCountAsDirections) {
    using enum RotateDirection;
    const std::vector<std::pair<float, RotateDirection>> cases{
        {0, none},   {5, up},     {10, up},    {11, none},   {70, none},  {90, left},  {97, none}, {170, none},
        {180, down}, {190, none}, {255, none}, {270, right}, {285, none}, {345, none}, {350, up}};
    for (const auto& [degrees, direction] : cases) EXPECT_EQ(MG3_Rotate::DirectionAt(degrees), direction) << degrees;
}

TEST_F(FarmRescueTest, EachHazardStopsTheHeroForGood) {
    int losses = 0;
    for (const char* tag : {"enemy", "da", "muikhoan", "duiga"}) {
        Object& hazard = Tagged(tag, 3);
        Object& hero = Hero({Point({6, 0})});
        // Two seconds would carry the hero 10 units, well past the hazard at 3 and the goal at 6,
        // so a position below 3 means that he was stopped and did not start again.
        RunSeconds(2);
        // The running count demands exactly one loss for each hazard, not one for every frame of
        // contact.
        EXPECT_EQ(witness->losses, ++losses) << tag;
        EXPECT_LT(hero.Position().x, 3) << tag;
        hazard.Destroy();
        hero.Destroy();
        // Destroyed objects go when frames run; the next hazard needs an empty lane.
        RunFrames();
    }
    EXPECT_EQ(witness->wins, 0);
}

TEST_F(FarmRescueTest, AStopThatOpensAfterTheLossDoesNotLetTheHeroWin) {
    Stop("gate", 2);
    Hero({Point({6, 0})});
    // The stop at 2 is reached after about 0.4 seconds, so the hero is standing at it when the
    // loss comes. The 3 seconds after the key would be plenty for the 4 units left.
    RunSeconds(1);
    PostEvent(EventID::OnGameLost);
    MG3::PostKey("gate");
    RunSeconds(3);
    EXPECT_EQ(witness->wins, 0);
}

TEST_F(FarmRescueTest, AStopOpenedAheadTurnsTheHeroToItsMovePoint) {
    MG3_StopHandle& stop = Stop("fork", 4);
    // The key comes before there is a hero, so the stop has to remember the move point until he
    // arrives.
    MG3::PostKey("fork", Point({4, 3}));
    Object& hero = Hero({Point({2, 0}), stop.Owner(), Point({8, 0})});
    float highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        highest = std::max(highest, hero.Position().y);
    }
    // The straight path stays at height 0. A highest point of exactly 3 shows that he went by {4,
    // 3} and did not overshoot it.
    EXPECT_FLOAT_EQ(highest, 3);
    EXPECT_EQ(witness->wins, 1);
}

TEST_F(FarmRescueTest, EveryRotationShutsTheRightStopAgainButNotTheLeft) {
    // The two stops are built alike, apart from name and place, so it is the name that ties each
    // to its direction.
    const Collider& left = *Stop("StopHanlde (1)", 2).box;
    const Collider& right = *Stop("StopHanlde (2)", 4).box;
    PostEvent(EventID::OnCompleteRotate, RotateDirection::right);
    EXPECT_TRUE(left.IsEnabled());
    EXPECT_FALSE(right.IsEnabled());
    PostEvent(EventID::OnCompleteRotate, RotateDirection::left);
    // After right only the right stop is open. Left opens the left one and shuts the right, and
    // none leaves the left one open.
    PostEvent(EventID::OnCompleteRotate, RotateDirection::none);
    EXPECT_FALSE(left.IsEnabled());
    EXPECT_TRUE(right.IsEnabled());
}

TEST_F(FarmRescueTest, APinIsPulledOnce) {
    auto& pin = Point({}).Add<MG3_Key>();
    pin.child = Point({});
    pin.posTo = Point({2, 0});
    pin.nameObjectAction = "gate";
    // The posts fall at 0, 0.1 and 1.1 seconds: one soon after the pull has begun and one a second
    // later. Neither may send the key again.
    for (const double pause : {0.1, 1.0, 1.0}) {
        PostEvent(EventID::OnConfinement, std::string("Tiger"));
        RunSeconds(pause);
    }
    EXPECT_EQ(witness->keys, std::vector<std::string>{"gate"});
}

TEST_F(FarmRescueTest, AnActorAnswersToItsNewNameForItsSecondMove) {
    Object& object = Build([](Object& ram) { ram.Add<MG3_Enemy>(); }, "Ram");
    auto& actor = object.Get<MG3_Enemy>();
    actor.posGoto = Point({2, 0});
    actor.posGoto2 = Point({5, 1});
    actor.nameStopHandle = "arrived";
    // Each key is sent twice. The repeat of "Ram" must not start the second move, which waits for
    // "animal_done", and the repeat of that must not move the actor on from {5, 1}.
    const std::vector<std::pair<const char*, Vec2>> steps{
        {"Ram", {2, 0}}, {"Ram", {2, 0}}, {"animal_done", {5, 1}}, {"animal_done", {5, 1}}};
    for (const auto& [key, place] : steps) {
        MG3::PostKey(key);
        RunSeconds(1.2);
        EXPECT_TRUE(Near(object.Position(), place)) << key;
    }
    // Two moves are made, but the key for arriving is posted for one of them only.
    EXPECT_EQ(std::ranges::count(witness->keys, "arrived"), 1);
}

TEST_F(FarmRescueTest, ALossFreezesTheCage) {
    Object& cage = Point({});
    Body& body = cage.Add<Body>();
    body.isSimulated = false;
    cage.Add<MG3_Cage>().rg = body;
    PostEvent(EventID::OnGameLost);
    // A key that comes after the loss must not switch the body's simulation on.
    MG3::PostKey("any");
    EXPECT_FALSE(body.isSimulated);
}

TEST_F(FarmRescueTest, AFoeThatTouchesAFollowerLosesTheLevel) {
    FarmRescue::AddFollower(Point({}), "animal", {8, 0}, 0);
    Tagged("enemy", 5);
    // Holds the hero at 1, short of the foe at 5, so that the loss can only come from the follower
    // on its way to 8.
    Stop("wait", 1);
    // No level has been loaded to supply a hero, so the host is given this one by hand.
    host->tempPlayer = Hero({Point({9, 0})}).Get<MG3_Player>();
    RunSeconds(1);
    EXPECT_EQ(witness->losses, 0);
    MG3::PostKey("animal");
    RunSeconds(2);
    EXPECT_EQ(witness->losses, 1);
}

TEST_F(FarmRescueTest, EachWinPaysOnce) {
    const int coins = PlayerPrefSave::Coin();
    // Going home without a win pays nothing. Below, two wins of one level and two clicks still
    // come to a single 200 and one level.
    screen->Btn_Home_Click();
    EXPECT_EQ(PlayerPrefSave::Coin(), coins);
    PostEvent(EventID::OnGameWin);
    PostEvent(EventID::OnGameWin);
    screen->Btn_Home_Click();
    screen->Btn_Home_Click();
    EXPECT_EQ(PlayerPrefSave::Coin(), coins + 200);
    EXPECT_EQ(MG3_Manager::LevelMiniGame3(), 1);
}

// A follower or an actor can still lose a level that the hero has won. The replay is a fresh level, won afresh.
TEST_F(FarmRescueTest, AReplayAfterAWinCanBeWonAgain) {
    const int coins = PlayerPrefSave::Coin();
    PostEvent(EventID::OnGameWin);
    PostEvent(EventID::OnGameLost);
    screen->Btn_Replay_Click();
    EXPECT_FALSE(screen->uiWin->IsActive());
    PostEvent(EventID::OnGameWin);
    EXPECT_TRUE(screen->uiWin->IsActive());
    EXPECT_EQ(MG3_Manager::LevelMiniGame3(), 2);
    // No button is pressed after the second win, yet both payments of 200 are there: the win
    // itself pays, not the way out of the panel.
    EXPECT_EQ(PlayerPrefSave::Coin(), coins + 400);
}

TEST_F(FarmRescueTest, PastTheLastLevelAnyButTheFirstIsDrawnUnlessOneIsForced) {
    const auto load = [this] {
        PostEvent(EventID::OnShowMinigameInFarm, true);
        RunFrames();
        return host->Owner().FindBelow<MG3_LevelController>()->Owner().name;
    };
    host->levels.resize(3);
    // With three levels the indices run from 0 to 2, so 3 is past the end and a level is drawn.
    MG3_Manager::SetLevelMiniGame3(3);
    std::set<std::string> drawn;
    // If both levels are equally likely, 20 draws miss one of them about twice in a million runs.
    for (int round = 0; round < 20; ++round) drawn.insert(load());
    EXPECT_EQ(drawn, (std::set<std::string>{"farmrescue_02", "farmrescue_03"}));
    // The forced level counts from 1, unlike the stored index, and may be the first, which the
    // draw leaves out.
    host->lvTest = 1;
    EXPECT_EQ(load(), "farmrescue_01");
}

}  // namespace
