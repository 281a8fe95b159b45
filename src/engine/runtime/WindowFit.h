/// Where a window first opens and how small the player may make it: the size asked for, kept in shape and whole on
/// the part of the display that panels and docks leave free.
#pragma once

#include "engine/base/Math.h"

struct WindowFit {
    /// In pixels from the top left corner of the first display: the inside of the window, without a frame.
    Vec2i position;
    Vec2i size;
    /// The least size to allow: `smallest`, or the size that it opens at where that is less.
    Vec2i smallest;

    /// `room` is the free part of the display, in its pixels. A size below `smallest` grows to it, and one that does
    /// not fit shrinks; in shape both ways, and never so much that it leaves the room.
    static WindowFit Within(Box room, Vec2i asked, Vec2i smallest);
};
