#include "bench/Figures.h"
#include "bench/FullFarm.h"
#include "bench/Measurements.h"
#include "engine/base/Log.h"

namespace {

constexpr int Launches = 9;
constexpr double WatchSeconds = 10;
/// Long enough for the farm to come out from under the loading screen, even on a busy machine.
constexpr double FarmWatchSeconds = 6;
/// The middle of the gear at the top right, which the loading screen covers, and nothing on the farm moves over.
constexpr Vec2i SettingsGear{1228, 42};
/// For the camera to come to rest, or the window to go.
constexpr double ReactionSeconds = 1.5;

std::vector<std::string> FarmCommand(const std::string& saveFolder) {
    return {GAME_PROGRAM, "--variant", "Farm", "--save", saveFolder};
}

double FirstPicture(const std::vector<std::string>& command) {
    return WatchedProgram(command).Pictures().front() * MillisecondsPerSecond;
}

/// In seconds from the launch: the first picture from which the gear looks as it does at the end.
double FarmOnScreen(const std::string& saveFolder) {
    const WatchedProgram game(FarmCommand(saveFolder), SettingsGear);
    Sleep(FarmWatchSeconds);
    const std::vector<double> pictures = game.Pictures();
    const std::vector<WatchedProgram::Colour> colours = game.Colours();
    std::size_t shown = std::min(pictures.size(), colours.size());
    if (shown == 0) Fail("the game showed no picture of its farm");
    const WatchedProgram::Colour last = colours[shown - 1];
    while (shown > 1 && colours[shown - 2] == last) --shown;
    return pictures[shown - 1];
}

void ReportPace(const WatchedProgram& game, const std::string& view) {
    const std::size_t first = game.Pictures().size();
    Sleep(WatchSeconds);
    const std::vector<double> pictures = game.Pictures();
    Series gaps;
    for (std::size_t index = first; index < pictures.size(); ++index) {
        gaps.Add((pictures[index] - pictures[index - 1]) * MillisecondsPerSecond);
    }
    Report::AtLeast(59.5, view + ", pictures a second", MillisecondsPerSecond / gaps.Mean(), "");
    Report::AtMost(25, view + ", p99 from one to the next", gaps.P99(), "ms");
}

void ZoomOut(const WatchedProgram& game) {
    game.Operate("mousemove --window %1 640 360 click --repeat 12 --delay 30 5");
    Sleep(ReactionSeconds);
}

double PercentOfACoreMinimised(const WatchedProgram& game) {
    game.Operate("windowunmap %1");
    Sleep(ReactionSeconds);
    const double before = game.ProcessorSeconds();
    Sleep(WatchSeconds);
    return (game.ProcessorSeconds() - before) / WatchSeconds * 100;
}

double PeakMegabytes(const std::vector<std::string>& command) {
    const WatchedProgram program(command);
    Sleep(FullFarm::SettleSeconds);
    return program.PeakMegabytes();
}

}  // namespace

void MeasureStart() {
    Report::Heading("From the launch to the first picture");
    const FullFarm farm(FullFarm::Clock::System);
    Series empty;
    Series fresh;
    Series full;
    Series farmShown;
    for (int launch = 0; launch < Launches; ++launch) {
        empty.Add(FirstPicture({EMPTY_WINDOW_PROGRAM}));
        fresh.Add(FirstPicture({GAME_PROGRAM, "--save", TemporaryFolder().path}));
        full.Add(FirstPicture(FarmCommand(farm.Folder())));
        farmShown.Add(FarmOnScreen(farm.Folder()));
    }
    Report::Note("an empty SDL window", empty.Median(), "ms");
    Report::Note("a new game", fresh.Median(), "ms");
    Report::Note("the full farm", full.Median(), "ms");
    Report::Note("the full farm out from under the loading screen", farmShown.Median(), "s");
    Report::AtMost(2, "a new game against the empty window", fresh.Median() / empty.Median(), "times");
    Report::AtMost(2, "the full farm against the empty window", full.Median() / empty.Median(), "times");
}

void MeasurePlaying() {
    Report::Heading("The game in its window");
    const double empty = PeakMegabytes({EMPTY_WINDOW_PROGRAM});
    Report::Note("peak memory of an empty SDL window", empty, "MB");
    // The window keeps its last picture to repaint only what changed: at 1280x720 its texture is 3.7 MB, and the last
    // frame's list that the next is compared with about 2 more.
    Report::AtMost(81, "starting farm, peak memory above that",
                   PeakMegabytes(FarmCommand(TemporaryFolder().path)) - empty, "MB");

    const FullFarm farm(FullFarm::Clock::System);
    const WatchedProgram game(FarmCommand(farm.Folder()));
    Sleep(FullFarm::SettleSeconds);
    ReportPace(game, "full farm");
    ZoomOut(game);
    ReportPace(game, "zoomed out");
    Report::AtMost(125, "full farm, peak memory above the empty window's", game.PeakMegabytes() - empty, "MB");
    Report::AtMost(2, "minimised, share of one core", PercentOfACoreMinimised(game), "%");
}
