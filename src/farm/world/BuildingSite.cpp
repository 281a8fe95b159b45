/*
 * Looks for free cells in widening rings around a wanted cell and puts the site's object on the
 * one found. `area` is set first, and both the object's position and `Bounds` follow from it.
 */
#include "farm/world/BuildingSite.h"

#include "farm/world/PlacementGrid.h"

namespace {

/// In cells.
constexpr int SearchReach = 40;
/// In world units. A shorter drag would look, and count, as a tap.
constexpr float ShortestDrag = 1;

// Each ring holds the cells whose steps in x and y add up to `reach`: at reach 2, x = -1 gives y
// offsets of -1 and 1.
Vec2i NearestFree(const CellArea& wanted, const std::optional<Vec2>& dragStart) {
    const PlacementGrid& farm = PlacementGrid::Current();
    for (int reach = 0; reach <= SearchReach; ++reach) {
        for (int x = -reach; x <= reach; ++x) {
            for (const int side : {-1, 1}) {
                const Vec2i cell = wanted.position + Vec2i{x, side * (reach - std::abs(x))};
                if (dragStart && Distance(farm.GetPosCell(cell.x, cell.y), *dragStart) < ShortestDrag) continue;
                if (farm.CanTakeArea({cell, wanted.size})) return cell;
            }
        }
    }
    return wanted.position;
}

}  // namespace

void BuildingSite::MoveNear(Vec2i cell, const std::optional<Vec2>& dragStart) {
    area.position = NearestFree({cell, area.size}, dragStart);
    Owner().SetPosition(PlacementGrid::Current().GetPosCell(area.position.x, area.position.y));
}

// The cell axes run aslant in the world, so the box's four sides come from four different corners
// of the area.
Box BuildingSite::Bounds() const {
    const auto corner = [this](int x, int y) {
        return PlacementGrid::Current().grid->CellToWorld(area.position + Vec2i{x, y});
    };
    return {{corner(0, area.size.y).x, corner(0, 0).y}, {corner(area.size.x, 0).x, corner(area.size.x, area.size.y).y}};
}
