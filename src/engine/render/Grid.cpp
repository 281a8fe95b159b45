#include "engine/render/Grid.h"

std::vector<Vec2i> CellArea::Cells() const {
    std::vector<Vec2i> cells;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) cells.push_back(position + Vec2i{x, y});
    }
    return cells;
}

Vec2i Grid::LocalToCell(Vec2 position) const {
    // In cells. Rounding must not push a point that lies on a corner into the cell before.
    constexpr float Tolerance = 1e-3f;
    const auto whole = [](float cells) { return static_cast<int>(std::floor(cells + Tolerance)); };
    const Vec2 scaled = position / cellSize;
    return {whole(scaled.y + scaled.x), whole(scaled.y - scaled.x)};
}
