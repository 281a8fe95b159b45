#include "stress/Trial.h"

#include <array>
#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/store/Files.h"
#include "framework/EnumNames.h"
#include "stress/Child.h"
#include "stress/Stage.h"
#include "stress/WatchedGame.h"

namespace {

constexpr std::array<Vec2i, 4> ScreenSizes{{{1280, 720}, {1024, 768}, {2520, 1080}, {1920, 1080}}};
constexpr std::array Languages{"en", "vi"};
constexpr std::array AbsenceSeconds{0, 3, 20, 90, 1000, 200'000};
/// The variants with a farm have far more to reach, and so come up more often.
constexpr std::array Variants{BuildMarketing::AllGame,
                              BuildMarketing::Farm,
                              BuildMarketing::AllGame,
                              BuildMarketing::MiniGameTower,
                              BuildMarketing::Farm,
                              BuildMarketing::AllGame,
                              BuildMarketing::Farm,
                              BuildMarketing::MiniGameRescue,
                              BuildMarketing::AllGame,
                              BuildMarketing::Farm,
                              BuildMarketing::MiniGameFarmRescue};
/// Making a stage's save takes less of the game's time than this.
constexpr int StageSeconds = 3600;

void CopyFolder(const std::string& from, const std::string& to) { std::filesystem::copy(from, to); }

void ThrowFault(const Report& report) {
    if (!report.fault.empty()) Fail("{}", report.fault);
}

}  // namespace

Trial::Trial(std::uint64_t number, std::string stagesFolder, Tally& counts)
    : random(number), stagesFolder_(std::move(stagesFolder)), counts_(counts) {
    options.game.variant = Variants[number % Variants.size()];
    options.engine.screenSize = random.Pick(ScreenSizes);
    options.engine.device.language = random.Pick(Languages);
    options.engine.seed = number << 16;
    options.engine.saveFolder = folder_.path;
    options.engine.clock = DateTime::FromSeconds(options.engine.clock->ToSeconds() + StageSeconds);
}

void Trial::StartFrom(const Stage& stage) {
    const std::string_view variant = NameOf(options.game.variant);
    story = fmt::format("{}, {}, {}x{}, {}", stage.name, variant, options.engine.screenSize.x,
                        options.engine.screenSize.y, options.engine.device.language);
    Count(fmt::format("stage: {}", stage.name));
    Count(fmt::format("variant: {}", variant));
    if (!stage.prepare) return;

    const std::string kept = Files::Join(stagesFolder_, stage.name);
    if (!std::filesystem::exists(kept)) {
        LaunchOptions making{.engine = {.saveFolder = kept}, .game = {.variant = BuildMarketing::Farm}};
        const Report made = Run(making, [&](WatchedGame& game) {
            stage.prepare(game);
            game.isSaveSound = false;
            game.Quit();
        });
        ThrowFault(made);
        // What the stage wrote into the save comes alive at the next start: the countdowns of its buildings begin, and
        // what its level opens is opened. A player's farm has had all that done at the deeds, so a kill may not be
        // held to it; the stage is kept as that start leaves it.
        making.engine.clock = DateTime::FromSeconds(made.clock);
        ThrowFault(Run(making, [](WatchedGame& game) {
            game.Settle();
            game.Quit();
        }));
    }
    CopyFolder(kept, folder_.path);
}

void Trial::StartFromAnyStage() { StartFrom(random.Pick(Stage::All())); }

Report Trial::Launch(const Play& play) {
    Report report = Run(options, play);
    AddTo(counts_, report.counts);
    ThrowFault(report);
    options.engine.clock = DateTime::FromSeconds(report.clock);
    ++options.engine.seed;
    return report;
}

Report Trial::Rehearse(const Play& play) const {
    const TemporaryFolder copy;
    CopyFolder(folder_.path, copy.path);
    LaunchOptions launch = options;
    launch.engine.saveFolder = copy.path;
    Report report = Run(launch, play);
    ThrowFault(report);
    return report;
}

void Trial::StayAway() {
    options.engine.clock = DateTime::FromSeconds(options.engine.clock->ToSeconds() + random.Pick(AbsenceSeconds));
}

Report Trial::Run(const LaunchOptions& launch, const Play& play) const {
    const auto work = [&](Report& report) {
        WatchedGame game(launch, report);
        try {
            play(game);
        } catch (const std::exception&) {
            if (!shotFile.empty()) Files::Write(shotFile, Graphics::CaptureScreen().EncodePng());
            throw;
        }
    };
    return Child(work).Join();
}
