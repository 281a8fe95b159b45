/// Free ground for a building that the tutorial asks for. Its object stands where a drag has to end to put it there.
#pragma once

#include <optional>

#include "engine/render/Grid.h"

class BuildingSite : public Component {
public:
    CellArea area;

    /// Moves to the free cells that are nearest to `cell`, or to `cell` itself when there are none about. It keeps
    /// clear of `dragStart`, a point of the world.
    void MoveNear(Vec2i cell, const std::optional<Vec2>& dragStart = {});
    /// In the world.
    Box Bounds() const;
};
