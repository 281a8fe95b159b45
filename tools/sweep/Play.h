/// One attempt at a level, played as a player would: a fresh game on that level, taps or drags through the input once
/// the loading screen has gone, and the panel that ends it.
#pragma once

#include <string>

#include "sweep/Level.h"

struct Attempt {
    ControlOrder order;
    /// Between the end of one tap and the start of the next, in seconds. A tap itself lasts 0.1 s. A drag, which lasts
    /// 0.3 s, cannot begin during a fight: its gap counts from the fight's end.
    double gap = 1;
    /// From the moment the loading screen has gone to the first tap. A replayed level, which has no loading screen,
    /// counts from as long after it appeared as the loading screen lasted.
    double delay = 0;
    /// Losing plays, each ended by the loss panel's Replay, before this one.
    int replays = 0;
};

/// "won", "lost", "open" while the level can still be won, or what went wrong.
std::string Play(const Level& level, const Attempt& attempt);
