/*
 * Scales the asked size by one factor, which keeps its shape, and centres the result in the room.
 */
#include "engine/runtime/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace {

Vec2i Rounded(Vec2 v) { return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))}; }

}  // namespace

WindowFit WindowFit::Within(Box room, Vec2i asked, Vec2i smallest) {
    const Vec2 shape{std::max(asked.x, 1), std::max(asked.y, 1)};
    const Vec2 space{std::max(room.Size().x, 1.f), std::max(room.Size().y, 1.f)};
    const Vec2 toFit = space / shape;
    const Vec2 toGrow = Vec2(smallest) / shape;
    // Fitting wins over growing. Asked 1280x720 in a room of 960x700, the factors 0.75 and 0.97
    // give 0.75: 960x540, placed 80 below the room's top.
    const float scale = std::min({toFit.x, toFit.y, std::max({toGrow.x, toGrow.y, 1.f})});
    const Vec2i size = Rounded(shape * scale);
    return {.position = Rounded(room.min + (space - Vec2(size)) / 2.f),
            .size = size,
            .smallest = {std::min(smallest.x, size.x), std::min(smallest.y, size.y)}};
}
