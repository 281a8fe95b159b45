/// The curves along which a tween runs.
#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

/// Maps 0 to 0 and 1 to 1; the back curves overshoot in between.
float Eased(Ease ease, float share);
