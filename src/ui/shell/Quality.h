/// How finely the game is drawn, and how lavishly the widgets animate.
#pragma once

#include <algorithm>

#include "framework/PerRun.h"

enum class Quality { Unknown = -1, Low, Normal, High, Ultra };

/// The quality in force, for whoever only reads it. `QualityManager` changes it.
class QualitySetting {
public:
    static ::Quality Quality() { return quality->value; }
    /// From 0 to 3.
    static int QualityInt() { return std::clamp(static_cast<int>(Quality()), 0, static_cast<int>(::Quality::Ultra)); }

protected:
    struct Level {
        Level() : value(::Quality::Unknown) {}
        ::Quality value;
    };

    static inline PerRun<Level> quality;
};
