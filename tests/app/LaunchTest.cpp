/*
 * Starts the real programs through shell commands and judges them by exit status, log and output.
 * The cases run from bad options and a missing display to broken tables and damaged saves, and end
 * with the cost of a start. Saves and altered assets live in temporary folders, so no case touches
 * the build's own files or another case's save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/store/Database.h"
#include "engine/store/Files.h"
#include "engine/store/SaveFile.h"
#include "support/Scratch.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Launch, ABadOptionGivesTheUsageAndAFailure) {
    // Covers unknown options, missing or malformed values and a surplus argument. The clock's
    // value has the right form but names a day that February does not have.
    for (const char* command :
         {"clover-acres --fly", "clover-acres --variant Zoo", "clover-acres --size 0x0",
          "clover-acres --size 800x600x2", "clover-acres --language 7", "clover-acres --save", "clover-acres --seed 1",
          "playtest --seed x", "playtest --clock '2027-02-30 09:00:00'", "playtest a.play b.play"}) {
        const ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_THAT(run.log, HasSubstr("Usage:")) << command;
    }
}

TEST(Launch, WithoutADisplayItSaysSo) {
    // Removes both the display and the driver choice, and names a Wayland socket that should not
    // exist. The expected status is 1, apart from the 2 of a usage error.
    const ProgramRun run =
        RunProgram("env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=none clover-acres --save save");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, HasSubstr("no display"));
}

TEST(Launch, ATableThatIsNoJsonEndsTheGameAtItsStartAndNamesTheFile) {
    const TemporaryFolder game;
    // The copy's assets link to the build's, all but the one that is replaced.
    const ProgramRun run =
        RunProgram(fmt::format("cp \"$(command -v playtest)\" '{0}' && cp -rsL '{1}' '{0}/assets' && rm "
                               "'{0}/assets/tables/products.json' && "
                               "echo '{{\"Products\": [' >'{0}/assets/tables/products.json' && '{0}/playtest'",
                               game.path, Assets::PathOf("")),
                   "wait 1\n");
    EXPECT_THAT(run.output, HasSubstr("building Base: tables/products.json is not valid JSON"));
}

TEST(Launch, ADamagedSaveIsReportedOnceTheFarmIsShown) {
    const TemporaryFolder save;
    // A page's worth of one letter is no database, so the file exists but cannot be read as a
    // save.
    std::ofstream(save / "save.db") << std::string(4096, 'x');
    const ProgramRun run = RunProgram("playtest --variant Farm --language vi --save " + save.path, "wait 4\nsee\n");
    EXPECT_THAT(run.output, HasSubstr("Bản lưu bị hỏng"));
}

TEST(Launch, AFarmGoesOnFromItsCopyWhenTheSaveShowsLessPlay) {
    const TemporaryFolder save;
    const std::string farm = "playtest --variant Farm --save " + save.path;
    // A played farm, and the start that copies it.
    ASSERT_EQ(RunProgram(farm, "set LevelGame 6\nwait 3\nquit\n").status, 0);
    ASSERT_EQ(RunProgram(farm, "wait 1\nquit\n").status, 0);
    // The new database holds a language but no progress, so it opens well and yet shows less play
    // than the copy.
    Files::Delete(save / "save.db");
    Database(save / "save.db", Database::Access::Write)
        .Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('localize', 'vi')");

    const ProgramRun run = RunProgram(farm, "wait 1\nget LevelGame\nget TotalObject\nquit\n");
    EXPECT_THAT(run.output, HasSubstr("\"value\": 6"));
    // `TotalObject` must come back from the copy too, not just the level.
    EXPECT_THAT(run.output, Not(HasSubstr("null"))) << run.output;
    EXPECT_THAT(run.log, HasSubstr("shows less play than its last good copy"));
    EXPECT_THAT(run.log, HasSubstr("goes on from its last good copy"));
}

struct StartCost {
    double seconds;
    double megabytes;
};

/// A start of the farm on the save in `folder`, with the quit that follows it.
StartCost MeasureStart(const std::string& folder) {
    const TemporaryFolder scratch;
    // `%e` is the elapsed time in seconds and `%M` the peak resident memory in kilobytes, so
    // 512000 becomes 500 megabytes below. `time` passes on the program's exit status.
    const ProgramRun run = RunProgram(
        fmt::format("/usr/bin/time -f '%e %M' -o '{}' playtest --variant Farm --save '{}'", scratch / "cost", folder),
        "wait 3\nquit\n");
    EXPECT_EQ(run.status, 0) << run.log;
    StartCost cost{};
    std::ifstream(scratch / "cost") >> cost.seconds >> cost.megabytes;
    cost.megabytes /= 1024;
    return cost;
}

TEST(Launch, AHugeDeepValueCostsTheStartNoMoreThanItsBytes) {
    const TemporaryFolder sound;
    const TemporaryFolder damaged;
    // One farm is made and then copied, so the two saves differ only in the key that holds the
    // brackets.
    ASSERT_EQ(RunProgram("playtest --variant Farm --save " + sound.path, "wait 3\nquit\n").status, 0);
    std::filesystem::copy(sound.path, damaged.path);
    // The same bytes, where nothing reads them as JSON and where the order book is read.
    constexpr std::size_t BookBytes = 50'000'000;
    std::string brackets;
    // Each bracket opens another level of nesting, so a parser that spends memory or stack on each
    // level would pay 50 million times.
    brackets.resize(BookBytes, '[');
    for (const auto& [folder, key] : {std::pair{sound.path, "unread"}, std::pair{damaged.path, "saveOrder"}}) {
        SaveFile file(folder);
        file.Load();
        file.Write({{key, brackets}}, {key});
    }

    const StartCost soundStart = MeasureStart(sound.path);
    const StartCost damagedStart = MeasureStart(damaged.path);
    // Both starts load the same bytes, so the limits follow the machine's speed: a sound start of
    // 1.5 seconds and 400 megabytes allows the damaged one less than 4 seconds and 500 megabytes.
    EXPECT_LT(damagedStart.seconds, 2 * soundStart.seconds + 1);
    EXPECT_LT(damagedStart.megabytes, 1.25 * soundStart.megabytes);
}

}  // namespace
