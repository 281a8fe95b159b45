/*
 * Runs the real main loop with a component that stalls it and then ends it by a signal. The
 * component notes what it sees in Prefs, which the test reads once the loop has returned.
 */
#include "engine/runtime/MainLoop.h"

#include <unistd.h>

#include <csignal>

#include "engine/runtime/Window.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

constexpr double StallSeconds = 0.8;
constexpr double StartSeconds = 0.2;

/// Holds up its first frame, and has the process terminated in its tenth.
class Staller : public Component {
    void Update() override {
        if (std::exchange(isFirst_, false)) Prefs::SetFloat("first", Time::Now());
        Prefs::SetFloat("longest", std::max(Prefs::GetFloat("longest"), Time::Delta()));
        // The time lost here shows up in the deltas of later frames, which line up against the
        // limit checked at the end.
        if (Time::Frame() == 1) usleep(static_cast<useconds_t>(StallSeconds * 1e6));
        // The loop has to turn the signal into a quit; by default SIGTERM would end the test's own
        // process.
        if (Time::Frame() == 10) std::raise(SIGTERM);
    }
    void ApplicationQuit() override { Prefs::SetInt("quit", 1); }

    bool isFirst_ = true;
};

using MainLoopTest = EngineTest;

TEST_F(MainLoopTest, TheStartAndAStallArePlayedInShortFramesAndTerminationIsAQuit) {
    // SDL's dummy driver opens a window without a display, and must be chosen before the window is
    // made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window;
    RunMainLoop(*engine, window, [] {
        Build([](Object& object) { object.Add<Staller>(); });
        usleep(static_cast<useconds_t>(StartSeconds * 1e6));
    });

    EXPECT_GE(Prefs::GetFloat("first"), StartSeconds);
    EXPECT_GE(Time::Now(), StartSeconds + StallSeconds);
    // The stall of 0.8 seconds is therefore spread over at least four frames, while the clock
    // still counts all of it.
    EXPECT_LE(Prefs::GetFloat("longest"), 0.25f);
    EXPECT_EQ(Prefs::GetInt("quit"), 1);
}

}  // namespace
