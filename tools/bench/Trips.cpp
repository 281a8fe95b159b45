#include <malloc.h>
#include <unistd.h>

#include "bench/Figures.h"
#include "bench/FullFarm.h"
#include "bench/Measurements.h"
#include "data/PlayerPrefSave.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Window.h"
#include "engine/time/Time.h"
#include "playtest/Interpreter.h"

namespace {

/// Whole rounds of the three games, so that both readings are taken after the same one.
constexpr int WarmUpTrips = 9;
constexpr int Trips = 51;
/// Every frame is painted, but the window shows only a few, or the trips would take their real time.
constexpr int FramesPerPicture = 30;
/// The glyph cache and the graphics driver's buffers come and go by over a megabyte.
constexpr double NoiseMegabytes = 2;

struct Memory {
    double heap = 0;
    double resident = 0;

    static Memory Now() {
        const struct mallinfo2 heap = mallinfo2();
        return {static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMegabyte, MegabytesOf(getpid(), "VmRSS")};
    }
};

class Traveller : public Tracked {
public:
    explicit Traveller(const LaunchOptions& options) : driver_(options), interpreter_(driver_, state_, 1) {
        driver_.frameEnded.Connect(this, [this] { ChooseOutput(); });
        driver_.Wait(FullFarm::SettleSeconds);
    }

    /// A level-up leads to the first level of the next mini-game, and winning that leads home.
    void Travel(int trips) {
        for (const int level = PlayerPrefSave::Level(); trips > 0; --trips) {
            PlayerPrefSave::SetLevelMiniGame(0);
            Run({"tap Btn_LevelUp_Click", "until Btn_Take_Click", "wait 2", "tap Btn_Take_Click",
                 "until GameManagerMiniGame", "gone UILoadGame", "wait 4"});
            Win();
            Run({"until win", "wait 0.5", "tap Next", "until UIMainScreen", "gone UILoadGame", "wait 6"});
            PlayerPrefSave::SetLevel(level);
        }
        interpreter_.CheckErrors();
    }

private:
    void ChooseOutput() {
        if (Time::Frame() % FramesPerPicture == 0) return window_.SetDrawing(true);
        Graphics::SetPresenter([](const DrawList&) {});
    }

    void Win() {
        const std::string game = PlayerPrefSave::version_minigame();
        if (game == "v1") Run({"drag Player floor0", "wait 3.2", "drag Player floor1"});
        if (game == "v2") Run({"tap stonePin"});
        if (game == "v3") Run({"tap stone_pin"});
    }

    void Run(std::initializer_list<const char*> commands) {
        for (const char* command : commands) interpreter_.Run({.text = command});
        // What the interpreter has heard would count as the game's memory.
        interpreter_.Run({.text = "heard"});
    }

    RunState state_;
    Driver driver_;
    Window window_;
    Interpreter interpreter_;
};

}  // namespace

void MeasureTrips() {
    Report::Heading("51 trips between the full farm and the mini-games");
    const FullFarm farm;
    const Memory growth = MeasureApart([&farm] {
        LaunchOptions options = farm.Options();
        options.game = {.variant = BuildMarketing::AllGame, .isTest = true};
        Traveller traveller(options);
        traveller.Travel(WarmUpTrips);
        const Memory before = Memory::Now();
        traveller.Travel(Trips);
        const Memory after = Memory::Now();
        return Memory{after.heap - before.heap, after.resident - before.resident};
    });
    Report::AtMost(NoiseMegabytes, "growth of the heap in use", growth.heap, "MB");
    Report::AtMost(NoiseMegabytes, "growth of resident memory", growth.resident, "MB");
}
