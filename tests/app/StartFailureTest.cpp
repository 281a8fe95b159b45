/*
 * Reports three start failures through a recording alert and a recording log sink, then compares
 * what reached each. The log keeps the problem as it was passed, while the alert text gains a
 * capital, a closing full stop and line breaks.
 */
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
    // This problem already ends in a full stop, so the alert must not show a second one.
    ReportStartFailure("cannot read the save /a/save.db.", alert);
    // The system's box would cut a long line off: it is wrapped at blanks, and a path too long for a line keeps whole.
    const std::string path(80, 'p');
    // The first line breaks after 68 characters, since "syntax" would bring it to 75. The path of
    // 80 gets a line to itself.
    ReportStartFailure(
        "tables/shop.json is not valid JSON: parse error at line 1, column 1: syntax error while parsing "
        "a value in " +
            path + " at once: reinstall the game",
        alert);
    // The sink holds a reference to `logged`, so it must be gone before that vector is.
    Log::SetSink({});

    EXPECT_EQ(logged.at(1), "cannot read the save /a/save.db.");
    EXPECT_THAT(
        shown,
        ElementsAre("Clover Acres cannot start", "The game is already running on the save in /a: close it first.",
                    "Clover Acres cannot start", "Cannot read the save /a/save.db.", "Clover Acres cannot start",
                    "Tables/shop.json is not valid JSON: parse error at line 1, column 1:\n"
                    "syntax error while parsing a value in\n" +
                        path + "\nat once: reinstall the game."));
}

}  // namespace
