#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "farm/production/CountDownTime.h"
#include "farm/world/TimeAway.h"
#include "framework/helpers/SeenClock.h"
#include "framework/helpers/Stamp.h"
#include "support/EngineTest.h"
#include "support/Scratch.h"

namespace {

constexpr int Day = 86400;
constexpr int Length = 300000;

/// Something that happens to the game or to its clock.
struct Move {
    enum Kind { Run, Relaunch, SetClock } kind;
    /// Seconds run, or by which the clock is moved on.
    int seconds;
};

constexpr const char* CountDownKey = "1Wheat";
constexpr const char* CoolDownKey = "coolDown";
constexpr const char* CoolDownStampKey = "coolDownAt";

void CountCoolDown() {
    Prefs::SetInt(CoolDownKey, Prefs::GetInt(CoolDownKey) - Stamp::SecondsSince(CoolDownStampKey));
    Stamp::Write(CoolDownStampKey);
}

/// Each second, in step with the countdown, does what the farm's controller and a panel's row do: stamps the time,
/// and counts a cool-down that is kept as its seconds left and the moment they were counted at.
class Farm : public Component {
public:
    Handle<CountDownTime> countDown;

private:
    void Created() override {
        TimeAway::BeginRestore();
        countDown->Init(CountDownKey, Length);
        TimeAway::EndRestore();
        CountCoolDown();
        StartRoutine(EverySecond());
    }

    static Routine EverySecond() {
        while (true) {
            co_await RealSeconds(1);
            TimeAway::StampNow();
            CountCoolDown();
        }
    }
};

/// A countdown and a cool-down over launches on one save, while the clock is moved.
class ClockMovesTest : public EngineTest {
protected:
    static constexpr DateTime Start{2027, 3, 10, 9};

    ~ClockMovesTest() override { engine.reset(); }

    /// On a new save, with both timers started at `Length`.
    void Play(const std::vector<Move>& moves) {
        folder_.emplace();
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{.saveFolder = folder_->path, .clock = Start});
        Prefs::SetInt(CoolDownKey, Length);
        Stamp::Write(CoolDownStampKey);
        Launch();
        for (const auto& [kind, seconds] : moves) {
            if (kind == Move::Run) {
                RunSeconds(seconds);
            } else if (kind == Move::Relaunch) {
                Relaunch(seconds);
            } else {
                Device::SetClock(DateTime::FromSeconds(Device::Now().ToSeconds() + seconds));
            }
        }
    }

    int CountDownCredit() const { return Length - countDown_->timeLife(); }
    static int CoolDownCredit() { return Length - Prefs::GetInt(CoolDownKey); }

private:
    /// Without the quit call, with the clock moved on.
    void Relaunch(int seconds) {
        const DateTime clock = DateTime::FromSeconds(Device::Now().ToSeconds() + seconds);
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{.saveFolder = folder_->path, .clock = clock});
        Launch();
    }

    void Launch() {
        Object& farm = Build([](Object& root) {
            auto& countDown = root.Add<CountDownTime>();
            root.Add<Farm>().countDown = &countDown;
        });
        countDown_ = farm.Get<CountDownTime>();
    }

    std::optional<TemporaryFolder> folder_;
    Handle<CountDownTime> countDown_;
};

// Forward moves count, as time away; a move back takes nothing off, and the way forward again to where the clock had
// been credits nothing, whether the game was closed or running when it was set back.
TEST_F(ClockMovesTest, CreditEachSecondOnceHoweverTheClockMoves) {
    using enum Move::Kind;
    const struct {
        const char* name;
        std::vector<Move> moves;
        int credit;
    } cases[] = {
        {"back, then forward", {{Run, 20}, {Relaunch, -Day}, {Run, 20}, {Relaunch, Day}, {Run, 20}}, 60},
        {"forward, then back", {{Run, 20}, {Relaunch, Day}, {Run, 20}, {Relaunch, -Day}, {Run, 20}}, Day + 60},
        {"back while running", {{Run, 20}, {SetClock, -Day}, {Run, 20}, {Relaunch, Day}, {Run, 20}}, 60},
        {"back and forward while running", {{Run, 20}, {SetClock, -Day}, {Run, 20}, {SetClock, Day}, {Run, 20}}, 60},
        {"two rounds",
         {{Run, 20},
          {Relaunch, -Day},
          {Run, 20},
          {Relaunch, Day},
          {Run, 20},
          {Relaunch, -Day},
          {Run, 20},
          {Relaunch, Day},
          {Run, 20}},
         100},
        {"back, then past where it was", {{Run, 20}, {Relaunch, -100}, {Run, 20}, {Relaunch, 300}, {Run, 20}}, 260},
        {"back, and away for less", {{Run, 20}, {Relaunch, -100}, {Run, 20}, {Relaunch, 50}, {Run, 20}}, 60},
    };
    for (const auto& [name, moves, credit] : cases) {
        SCOPED_TRACE(name);
        Play(moves);
        EXPECT_EQ(CountDownCredit(), credit);
        EXPECT_EQ(CoolDownCredit(), credit);
        // The market's day and hours go by this.
        EXPECT_EQ(SeenClock::LocalNow().ToSeconds() - Start.ToSeconds(), credit);
    }
}

}  // namespace
