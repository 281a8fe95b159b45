/// Draws a list without a graphics card, by the same rules: pixel centres, bilinear sampling and straight alpha. The
/// same list always gives the same picture.
#pragma once

#include "engine/render/DrawList.h"

Bitmap Rasterise(const DrawList& list);
/// Fills the regions of `picture`, whole pixels from the top left, with the list's background, and draws the list over
/// them. The picture has the list's size.
void RasteriseOver(const DrawList& list, std::span<const Box> regions, Bitmap& picture);
