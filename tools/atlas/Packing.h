/// Lays cutouts on as few pages as it can, each no larger than it needs to be.
#pragma once

#include <vector>

#include "atlas/Drawing.h"

/// Every graphics card takes this.
constexpr int PageSide = 4096;
/// Each page has a white square this wide in its top left corner.
constexpr int WhiteSide = 4;
constexpr int LargestPicture = PageSide - WhiteSide - 2 * Cutout::Padding;

/// Sets the page and corner of every cutout, and answers the pages.
std::vector<Bitmap> Pack(std::vector<Cutout*> cutouts);
