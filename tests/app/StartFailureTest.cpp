#include "app/StartFailure.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

using testing::ElementsAre;

TEST(StartFailure, GoesToTheConsoleAndToAWindowAsASentence) {
    std::vector<std::string> logged;
    Log::SetSink([&logged](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) logged.emplace_back(line);
    });
    std::vector<std::string> shown;
    const AlertOutput alert = [&shown](std::string_view title, std::string_view text) {
        shown.emplace_back(title);
        shown.emplace_back(text);
        return true;
    };
    const std::string problem = "the game is already running on the save in /a: close it first";
    ReportStartFailure(problem, alert);
    ReportStartFailure("cannot read the save /a/save.db.", alert);
    Log::SetSink({});

    EXPECT_THAT(logged, ElementsAre(problem, "cannot read the save /a/save.db."));
    EXPECT_THAT(shown, ElementsAre("Clover Acres cannot start",
                                   "The game is already running on the save in /a: close it first.",
                                   "Clover Acres cannot start", "Cannot read the save /a/save.db."));
}

}  // namespace
