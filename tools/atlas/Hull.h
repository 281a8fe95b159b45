/// Most sprites are diamonds or blobs, and their box is a third empty. Without a graphics card every painted pixel
/// costs, clear or not, so the empty corners are cut off.
#pragma once

#include <vector>

#include "engine/base/Math.h"

class Bitmap;

/// A convex polygon inside `box` that holds all of the picture's ink, in pixels from its top left. It is empty when too
/// little can be cut off to pay for more triangles.
std::vector<Vec2> HullOf(const Bitmap& picture, const Box& box);
