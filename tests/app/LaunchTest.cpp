#include <gmock/gmock.h>

#include "support/Scratch.h"

namespace {

using testing::HasSubstr;

TEST(Launch, ABadOptionGivesTheUsageAndAFailure) {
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
    const ProgramRun run =
        RunProgram("env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=none clover-acres --save save");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, HasSubstr("no display"));
}

}  // namespace
