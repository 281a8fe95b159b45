/*
 * Checks contacts, sweeps, ray casts and pointer delivery by building small scenes and reading a
 * log of what their objects were told. Blocks carry a Witness that appends its callbacks to the
 * fixture's one log, while balls carry none, so entries come from the block's side. Tests move
 * things, run the engine for a while, then compare the log and empty it through TakeCalls, so a
 * later expectation covers only what happened since.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Calls& calls) : calls_(calls) {}

    Action onContact;

private:
    void Note(const std::string& what) {
        calls_.push_back(Owner().name + " " + what);
        // Runs for pointer events and endings too, and after the entry is logged, so the entry
        // stands whatever the callback destroys.
        if (onContact) onContact();
    }
    void TriggerBegin(Collider&) override { Note("begin"); }
    void TriggerEnd(Collider&) override { Note("end"); }
    void CollisionBegin(Collider& other) override { Note("hit " + other.Owner().name); }
    void PointerDown() override { Note("down"); }
    void PointerExit() override { Note("exit"); }
    void PointerUp() override { Note("up"); }

    Calls& calls_;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr bool Trigger = true;

    Object& Block(std::string name, Vec2 position, Vec2 size = {1, 1}, bool isTrigger = false) {
        return Build(
            [&](Object& root) {
                root.SetPosition(position);
                root.Add<Collider>(Shape::Rectangle(size), isTrigger);
                root.Add<Witness>(calls);
            },
            std::move(name));
    }

    static Object& Ball(Vec2 position, Body::Type type, bool isTrigger = false) {
        return Build(
            [&](Object& root) {
                root.SetPosition(position);
                root.Add<Body>(type);
                root.Add<Collider>(Shape::Circle(0.25f), isTrigger);
            },
            "ball");
    }

    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(PhysicsTest, ASweepMeetsEverythingOnItsWayInOrderAndEachOnce) {
    // Built out of order, so creation order cannot yield the expected 2, 4, 6.
    for (const int x : {6, 2, 4}) Block("plot" + std::to_string(x), {x, 0});
    Block("aside", {4, 2});
    Physics::Sweep(Ball({0, 0}, Body::Type::Kinematic, Trigger).Get<Collider>(), {6, 0});
    EXPECT_THAT(TakeCalls(), ElementsAre("plot2 begin", "plot4 begin", "plot6 begin"));
    RunSeconds(0.2);
    // The ball stops at x = 6, still inside plot6 (5.5 to 6.5), which therefore gets no end.
    EXPECT_THAT(TakeCalls(), ElementsAre("plot2 end", "plot4 end"));
}

TEST_F(PhysicsTest, ASweepBackIntoWhatItLeftSinceTheLastStepMeetsItAgain) {
    Block("plot", {2, 0}, {1, 1}, Trigger);
    Collider& icon = Ball({0, 0}, Body::Type::Kinematic).Get<Collider>();
    // Across it, back into it, and on within it.
    for (const float x : {4.f, 2.f, 2.2f}) Physics::Sweep(icon, {x, 0});
    // The plot spans 1.5 to 2.5. Stopping at 4 leaves it, and that end must be logged before the
    // begin of the sweep back to 2, though no step ran between them. Going on to 2.2 stays inside
    // and adds nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("plot begin", "plot end", "plot begin"));
    RunSeconds(0.1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(PhysicsTest, AContactOfAnObjectMovedByHandEndsWhenTheColliderIsSwitchedOff) {
    Object& stop = Block("stop", {3, 0}, {1, 1}, Trigger);
    Object& ball = Ball({0, 0}, Body::Type::Kinematic);
    RunSeconds(0.1);
    ball.SetPosition({3, 0});
    RunSeconds(0.1);
    EXPECT_THAT(TakeCalls(), ElementsAre("stop begin"));
    stop.Get<Collider>().SetEnabled(false);
    RunSeconds(0.1);
    EXPECT_THAT(TakeCalls(), ElementsAre("stop end"));
}

TEST_F(PhysicsTest, ABallRestsOnAPinUntilThePinIsSlidAwayAndMayBeDestroyedByWhatItHits) {
    Object& pin = Block("pin", {0, 0});
    Object& ground = Block("ground", {0, -5}, {10, 1});
    const Handle<Object> ball = Ball({0, 2}, Body::Type::Dynamic);
    // Destroys the ball from inside its own collision callback. The handle is captured by value
    // and tests false once the ball is gone.
    ground.Get<Witness>().onContact = [ball] { ball->Destroy(); };
    RunSeconds(3);
    // The pin's top at 0.5 plus the ball's radius of 0.25.
    EXPECT_NEAR(ball->Position().y, 0.75, 0.03);
    pin.SetPosition({3, 0});
    // The ball drops 5 units, from 0.75 to -4.25, in about one second, so two are enough.
    RunSeconds(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("pin hit ball", "ground hit ball"));
    EXPECT_FALSE(ball);
}

TEST_F(PhysicsTest, ABodyWithOnlyATriggerFallsOnceItIsSimulated) {
    Block("foe", {0, 0});
    // The ball's lower edge, at 0.35, is already inside the foe, so the empty log shows that an
    // unsimulated body makes no contacts.
    Object& stone = Ball({0, 0.6f}, Body::Type::Dynamic, Trigger);
    stone.Get<Body>().isSimulated = false;
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    stone.Get<Body>().isSimulated = true;
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("foe begin", "foe end"));
    // One second of free fall, 0.6 - 4.905 = -4.305: a trigger is not held up by the solid foe.
    // The tolerance allows for falling in steps.
    EXPECT_NEAR(stone.Position().y, 0.6 - 9.81 / 2, 0.2);
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderThatPassesTheFilter) {
    const Object& self = Block("self", {0, 0});
    Block("far", {0, -6});
    Block("zone", {0, -2}, {1, 1}, Trigger);
    const auto cast = [](float length, RayFilter filter) {
        const auto hit = Physics::Raycast({0, 0}, {0, -1}, length, filter);
        return hit ? hit->collider.Owner().name : "nothing";
    };
    // The ray starts inside this block, which still counts as a hit until the filter leaves it
    // out.
    EXPECT_EQ(cast(9, {}), "self");
    EXPECT_EQ(cast(9, {&self}), "zone");
    EXPECT_EQ(cast(9, {&self, false}), "far");
    // The top of "far" is at -5.5, just beyond a ray of length 5.
    EXPECT_EQ(cast(5, {&self, false}), "nothing");
}

TEST_F(PhysicsTest, ThePressGoesToWhatIsDrawnInFrontAndSoDoesItsRelease) {
    const Camera& camera = Build([](Object& root) { root.Add<Camera>(); }).Get<Camera>();
    Block("front", {0, 0}).Add<SpriteRenderer>().sortingOrder = 2;
    Block("back", {0, 0}, {6, 6}).Add<SpriteRenderer>().sortingOrder = 1;
    Press(camera.WorldToScreen({0, 0}));
    MoveTo(camera.WorldToScreen({2, 2}));
    Release();
    // (2, 2) is outside the front block but within the back one, which hears nothing: the release
    // belongs to whatever took the press.
    EXPECT_THAT(TakeCalls(), ElementsAre("front down", "front exit", "front up"));

    // Press and release both arrive before a frame runs, and neither may be lost. The pointer
    // still rests at (2, 2), over the back block alone.
    Input::Get().OnDown(Input::Mouse, Input::Pointer());
    Input::Get().OnUp(Input::Mouse, Input::Pointer());
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("back down", "back up"));
}

}  // namespace
