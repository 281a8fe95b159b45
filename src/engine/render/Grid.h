/// An isometric grid with its origin on the object: x runs up right and y up left.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

/// A rectangle of cells.
struct CellArea {
    /// The cell with the least x and y.
    Vec2i position;
    Vec2i size;

    /// Row by row, x fastest.
    std::vector<Vec2i> Cells() const;
    bool operator==(const CellArea&) const = default;
};

class Grid : public Component {
public:
    /// The width and height of a cell's diamond.
    Vec2 cellSize{1.3f, 0.75f};

    /// The front corner of the cell. Fractions are allowed: adding a half to both gives its centre.
    Vec2 CellToLocal(Vec2 cell) const { return Vec2{cell.x - cell.y, cell.x + cell.y} * cellSize / 2.f; }
    Vec2 CellToWorld(Vec2 cell) const { return Owner().ToWorld().Point(CellToLocal(cell)); }
    /// A cell owns its front corner and its two front edges.
    Vec2i LocalToCell(Vec2 position) const;
    Vec2i WorldToCell(Vec2 position) const { return LocalToCell(Owner().ToWorld().Inverse().Point(position)); }
};
