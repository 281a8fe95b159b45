/*
 * Checks from a table how a window is sized and placed on the free part of a display. Each row
 * goes through WindowFit::Within with the same least size, and the position, size and least size
 * that come back are compared with the row's.
 */
#include "engine/runtime/WindowFit.h"

#include <gtest/gtest.h>

namespace {

constexpr Vec2i Asked{1280, 720};
constexpr Vec2i Smallest{1024, 576};

struct Case {
    const char* what;
    // Two corners, not a corner and a size: {{0, 32}, {1920, 1080}} is 1048 high, so a window 720
    // high starts at 32 + (1048 - 720) / 2 = 196.
    Box room;
    Vec2i asked;
    WindowFit fit;
};

TEST(WindowFitTest, OpensWholeInShapeOnTheFreePartOfTheDisplayAndNeverBelowItsLeast) {
    const Case cases[] = {
        {"a 4:3 display of 1024 x 768", {{0, 0}, {1024, 768}}, Asked, {{0, 96}, {1024, 576}, Smallest}},
        {"a wide display under a panel", {{0, 32}, {1920, 1080}}, Asked, {{320, 196}, {1280, 720}, Smallest}},
        {"a second display, right of the first", {{1920, 0}, {3200, 1024}}, Asked, {{1920, 152}, Asked, Smallest}},
        {"a display too small for the least", {{0, 0}, {800, 600}}, Asked, {{0, 75}, {800, 450}, {800, 450}}},
        {"a size asked below the least", {{0, 0}, {1920, 1080}}, {800, 450}, {{448, 252}, {1024, 576}, Smallest}},
        {"a wide size on a narrow display", {{0, 0}, {1024, 768}}, {2520, 1080}, {{0, 165}, {1024, 439}, {1024, 439}}},
    };
    for (const auto& [what, room, asked, expected] : cases) {
        const WindowFit fit = WindowFit::Within(room, asked, Smallest);
        EXPECT_EQ(fit.position, expected.position) << what;
        EXPECT_EQ(fit.size, expected.size) << what;
        EXPECT_EQ(fit.smallest, expected.smallest) << what;
    }
}

}  // namespace
