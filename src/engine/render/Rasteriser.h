/// Draws a list without a graphics card, by the same rules: pixel centres, bilinear sampling and straight alpha. The
/// same list always gives the same picture.
#pragma once

#include "engine/render/DrawList.h"

Bitmap Rasterise(const DrawList& list);
