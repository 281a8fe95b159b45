/*
 * Gives things on the farm a root at their front corner, which holds area, collider and sort
 * order, with the pictures under `childScale`, where they can be scaled without changing the
 * footprint. Shop templates and fixtures share one footprint step: a template gets just a size
 * here, while a fixture takes its whole area from the map and is marked as placed. Collider points
 * count from that front corner.
 */
#include "scenes/farm/Placeable.h"

#include "engine/animation/Animator.h"

namespace {

/// How far in from the footprint's side corners the top of a tall collider begins.
constexpr float RoofTaper = 0.45f;

// `holder` receives `childScale`. It is the root itself for a fixture and `animMove` for a shop
// template, so that the animator there moves the pictures and not the collider.
Placeable AddFootprint(Object& root, Object& holder, Vec2i size) {
    Building& building = root.Add<Building>();
    building.area.size = size;
    // By its centre, a large footprint sorts rightly against the small ones on either side of it.
    SpriteOrder& order = root.Add<SpriteOrder>();
    order.offSetY = -CellCorner(size).y / 2;
    return {root, holder.AddChild("childScale"), building, root.Add<Collider>(FootprintShape(size), true), order};
}

SpriteRenderer& AddPiece(Object& parent, const MapPiece& piece, int order) {
    // The child is named by the last part of the path: "farm/crops/plot" gives "plot". Without a
    // slash, `rfind` returns npos, which wraps to 0 when 1 is added, and the whole name is kept.
    Object& object = parent.AddChild(piece.sprite.substr(piece.sprite.rfind('/') + 1));
    object.SetPosition(piece.at);
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(Sprite::Named(piece.sprite), order);
    renderer.flipX = piece.flip;
    return renderer;
}

}  // namespace

SpriteRenderer& Placeable::AddSprite(std::string name, Sprite sprite) const {
    SpriteRenderer& renderer = childScale.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite));
    order.sprites.emplace_back(renderer);
    return renderer;
}

Rig& Placeable::AddRig(std::string name, const std::string& rig) const {
    Rig& renderer = childScale.AddChild(std::move(name)).Add<Rig>(rig);
    order.sprites.emplace_back(renderer);
    return renderer;
}

void Placeable::FitCollider(const Sprite& picture) const {
    const Vec2i size = building.area.size;
    const Vec2 right = CellCorner({size.x, 0});
    const Vec2 left = CellCorner({0, size.y});
    const Vec2 back = CellCorner(size);
    const float top = picture.Frame().max.y / ArtUnitsPerWorldUnit;
    // A picture no higher than the back corner leaves the diamond alone, since a polygon that
    // stopped at its top would cut the footprint off.
    if (top <= back.y) return;
    // With a side corner at x = 2 and the back corner at x = 0, the roof begins at 2 - 0.45 * 2 =
    // 1.1.
    const auto roofOver = [&](Vec2 side) { return Vec2{Lerp(side.x, back.x, RoofTaper), top}; };
    collider.shape = Shape::Polygon({{}, right, roofOver(right), roofOver(left), left});
}

Placeable BuildPlaceable(Object& root, Vec2i size) {
    Object& animMove = root.AddChild("animMove");
    animMove.Add<Animator>("animators/building_move");
    return AddFootprint(root, animMove, size);
}

Placeable AddFixture(Object& parent, const MapFixture& fixture) {
    Object& root = parent.AddChild(fixture.name);
    root.SetPosition(CellCorner(fixture.area.position));
    const Placeable placeable = AddFootprint(root, root, fixture.area.size);
    placeable.building.area = fixture.area;
    placeable.building.isNotMove = true;
    placeable.building.placed = true;
    placeable.FitCollider(Sprite::Named(fixture.sprite));
    return placeable;
}

Vec2 CellCorner(Vec2 cell) {
    const Grid grid;
    return grid.CellToLocal(cell);
}

Shape FootprintShape(Vec2i size) {
    return Shape::Polygon({{}, CellCorner({size.x, 0}), CellCorner(size), CellCorner({0, size.y})});
}

SpriteRenderer& AddStandingPiece(Object& parent, const MapPiece& piece) {
    return AddPiece(parent, piece, OrderAtHeight(piece.at.y));
}

SpriteRenderer& AddFlatPiece(Object& parent, const MapPiece& piece, int groundOrder) {
    SpriteRenderer& renderer = AddPiece(parent, piece, groundOrder);
    renderer.sortingLayer = SortingLayer::Background;
    return renderer;
}

ParticleSystem& AddBurst(Object& parent, std::string name, Vec2 position, ParticleSettings settings) {
    // The settings came by value, so the caller's own copy keeps its `playOnEnable`.
    settings.playOnEnable = false;
    auto& burst = parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(settings));
    burst.sortingLayer = SortingLayer::Foreground;
    return burst;
}
