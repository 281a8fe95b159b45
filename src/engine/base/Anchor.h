/// The nine named points of a rectangle, as shares of its size from the bottom left: anchors, pivots and alignments.
#pragma once

#include "engine/base/Math.h"

namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};

}  // namespace Anchor
