/// The farm's layout in the save: which buildings there are, and where each stands.
#pragma once

#include <vector>

#include "engine/base/Math.h"

class Grid;

namespace LayoutSave {

constexpr int FirstPlotCount = 4;

struct Place {
    Vec2i cell;
    /// -1 when mirrored.
    float scaleX = 1;
};

/// The four plots and the bakery that a new player starts with.
void WriteFirstGame(const Grid& grid);
/// Issues the next id to a building of this shop row.
int Add(int shopRow);
/// Of the buildings that have not been removed, in the order of purchase.
std::vector<int> Ids();

Place GetPlace(int id);
void SetPlace(int id, Place place);
/// The save keeps the world position too, though the cell is what counts.
void SetPosition(int id, Vec2 position);

}  // namespace LayoutSave
