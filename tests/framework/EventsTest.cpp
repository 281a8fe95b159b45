/*
 * Checks how posted events reach their listeners: the order of calls, changes made while a post is
 * running, the fitting of payloads to handler parameters, and the end of a listener or of the
 * dispatcher itself. Ear is the listener in these tests; Make gives it a letter, its Hear handler
 * adds that letter to calls, and Post returns the letters gathered and empties the string. A
 * result such as "abz" therefore shows who was called, how often and in what order.
 */
#include "framework/EnumNames.h"
#include "framework/GameComponent.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/Messages.h"
#include "support/EngineTest.h"

namespace {

// A value without an enumerator has an empty name, and parsing wants the full name: "food" isn't
// enough for FoodPet.
static_assert(NameOf(ObjectMouseDown::GoldMine) == "GoldMine" && static_cast<int>(ObjectMouseDown::GoldMine) == 16);
static_assert(NameOf(FileStatus::Fail) == "Fail" && NameOf(static_cast<TabName>(10)).empty());
static_assert(ParseEnum<TabName>("FoodPet") == TabName::FoodPet && !ParseEnum<TabName>("food") &&
              !ParseEnum<TabName>(""));

constexpr EventID Event = EventID::OnLevelUp;

// The using lines make Listen and WhileAlive callable from the tests. The Take handlers differ in
// the form of their parameter and note the number or address that arrived.
struct Ear : GameComponent {
    using GameComponent::Listen;
    using GameComponent::WhileAlive;

    void Hear() { heard(); }
    void TakeNumber(int value) { number = value; }
    void TakeRequest(const MessagerAddProduct& request) { address = &request; }
    void TakeProduct(const ProductData* product) { address = product; }
    void TakeHandle(Handle<Ear> ear) { address = ear.Get(); }
    void TakeReference(Ear& ear) { address = &ear; }

    Action heard;
    int number = 0;
    const void* address = nullptr;
};

class EventsTest : public EngineTest {
protected:
    Ear& Make(
        char letter = '?', Action then = [] {}) {
        Ear& ear = World::ActiveScene().AddChild("Ear").Add<Ear>();
        ear.heard = [this, letter, then] {
            calls += letter;
            then();
        };
        return ear;
    }

    std::string Post() {
        PostEvent(Event);
        return std::exchange(calls, {});
    }

    std::string calls;
};

TEST_F(EventsTest, CallsByPhaseThenByRegistrationAndRemovesOnePerPhase) {
    Ear& a = Make('a');
    Make('z').Listen(Event, &Ear::Hear, DispatcherType::Late);
    a.Listen(Event, &Ear::Hear);
    Make('b').Listen(Event, &Ear::Hear);
    a.Listen(Event, &Ear::Hear);
    a.Listen(Event, &Ear::Hear, DispatcherType::Early);
    a.Listen(Event, &Ear::Hear, static_cast<DispatcherType>(3));
    // The letters are the Early a, then a, b, a in order of registration, then the Late z,
    // although z was registered first. The phase cast from 3 adds no call.
    EXPECT_EQ(Post(), "aabaz");

    // One a goes from Early and one from the middle phase. The a ahead of b stays, so the later
    // registration is the one taken out.
    EventDispatcher::Instance()->RemoveListener(Event, {a, &Ear::Hear});
    EXPECT_EQ(Post(), "abz");
    a.SetEnabled(false);
    EXPECT_EQ(Post(), "bz");
}

TEST_F(EventsTest, ChangesDuringAPostReachOnlyLaterPhases) {
    Ear& leavesNow = Make('b');
    Ear& leavesLate = Make('c');
    Ear& first = Make('a', [&] {
        // The second post runs this again, and the check keeps it from adding n and l twice.
        if (!leavesNow.IsEnabled()) return;
        leavesNow.SetEnabled(false);
        leavesLate.SetEnabled(false);
        Make('n').Listen(Event, &Ear::Hear);
        Make('l').Listen(Event, &Ear::Hear, DispatcherType::Late);
    });
    first.Listen(Event, &Ear::Hear);
    leavesNow.Listen(Event, &Ear::Hear);
    leavesLate.Listen(Event, &Ear::Hear, DispatcherType::Late);
    // The phase under way keeps its list: b is still called though just disabled, and n has to
    // wait. Late has not begun yet, so c is already out and l is in.
    EXPECT_EQ(Post(), "abl");
    EXPECT_EQ(Post(), "anl");
}

TEST_F(EventsTest, PayloadsArriveUncopiedInWhateverFormTheHandlerTakes) {
    Ear& ear = Make();
    const auto deliver = [&ear](auto handler, const Payload& payload) {
        // Starts from an address that none of the payloads has, so a null result proves that the
        // handler ran and was given null.
        ear.address = &ear.number;
        EventListener(ear, handler)(Event, payload);
        return ear.address;
    };
    const MessagerAddProduct request;
    // Serves as an address to compare; nothing reads a ProductData through it.
    auto* product = reinterpret_cast<ProductData*>(&calls);
    EXPECT_EQ(deliver(&Ear::TakeRequest, request), &request);
    EXPECT_EQ(deliver(&Ear::TakeProduct, product), product);
    EXPECT_EQ(deliver(&Ear::TakeProduct, {}), nullptr);
    EXPECT_EQ(deliver(&Ear::TakeHandle, &std::as_const(ear)), &ear);
    EXPECT_EQ(deliver(&Ear::TakeReference, Handle<Ear>(ear)), &ear);
    // A pointer parameter can stand for nothing, but a reference can't, so an empty handle throws.
    EXPECT_THROW(deliver(&Ear::TakeReference, Handle<Ear>()), std::runtime_error);
}

TEST_F(EventsTest, AWrongPayloadEndsThePostAndNamesTheEventAndBothTypes) {
    Ear& ear = Make('a');
    ear.Listen(EventID::OnUpdateAchie, &Ear::TakeNumber);
    ear.Listen(EventID::OnUpdateAchie, &Ear::Hear);
    // Guarded turns the exception into a logged error, which TakeErrors hands over. Hear needs no
    // payload, yet it isn't called, because the post ends at the handler before it.
    Guarded([] { PostEvent(EventID::OnUpdateAchie, 1.f); });
    EXPECT_TRUE(TakeErrors().at(0).starts_with("OnUpdateAchie was posted with float, but its handler takes int"));
    EXPECT_EQ(calls, "");

    PostEvent(EventID::OnUpdateAchie, 7);
    EXPECT_EQ(ear.number, 7);
    EXPECT_EQ(calls, "a");
}

TEST_F(EventsTest, NothingReachesADestroyedListener) {
    Ear& ear = Make('a');
    EventDispatcherExtension::RegisterListener(Event, {ear, &Ear::Hear});
    // The direct call and the post add one letter each while the ear lives. Once it is destroyed
    // both do nothing, although the action is still held here.
    const Action later = ear.WhileAlive(ear.heard);
    later();
    EXPECT_EQ(Post(), "aa");
    ear.Owner().Destroy();
    RunFrames();
    later();
    EXPECT_EQ(Post(), "");
}

TEST_F(EventsTest, TheFirstDispatcherStaysAndItsEndHoldsForOneRunOnly) {
    Object& first = EventDispatcher::Instance()->Owner();
    // The newcomer gives way: its component is gone after a frame, while its object stays.
    Object& second = Build([](Object& object) { object.Add<EventDispatcher>(); });
    RunFrames();
    EXPECT_FALSE(second.Find<EventDispatcher>());
    EXPECT_EQ(&EventDispatcher::Instance()->Owner(), &first);

    first.Destroy();
    RunFrames();
    // Asking for the instance after its end doesn't make a new one, and the registration and post
    // below then pass without effect.
    EXPECT_FALSE(EventDispatcher::Instance());
    Make().Listen(Event, &Ear::Hear);
    EXPECT_EQ(Post(), "");

    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_TRUE(EventDispatcher::Instance());
}

}  // namespace
