/// Performs the two kinds of recipe. The same recipe always gives the same samples.
#pragma once

#include "Dsp.h"

/// Mono.
Samples RenderEffect(const Json& recipe, const Json& instruments);
/// Interleaved stereo that loops without a seam.
Samples RenderTrack(const Json& score, const Json& instruments);
