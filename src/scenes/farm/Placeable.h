/// What the builders of everything on the farm's ground share: a footprint with its collider and sorting, and plain
/// pictures.
#pragma once

#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "farm/world/Building.h"
#include "farm/world/SpriteOrder.h"
#include "scenes/farm/FarmMap.h"

/// An object that stands on cells. The root holds the three components, and the feature's builder adds its own there.
struct Placeable {
    Object& root;
    /// Holds the pictures, and is what a tap squashes.
    Object& childScale;
    Building& building;
    /// A trigger over the footprint.
    Collider& collider;
    SpriteOrder& order;

    // Each adds a child of `childScale`, sorted in front of those before it.
    SpriteRenderer& AddSprite(std::string name, Sprite sprite = {}) const;
    Rig& AddRig(std::string name, const std::string& rig) const;
    /// Makes the collider reach up to the top of this picture, so that a tap on a roof or a crown counts.
    void FitCollider(const Sprite& picture) const;
};

/// Makes a shop template's root something that the player places and moves. The caller adds its `BaseBuilding`.
Placeable BuildPlaceable(Object& root, Vec2i size);
/// A fixed building or an obstacle, which takes its cells if they are free. The caller adds its pictures; the collider
/// already fits the fixture's sprite.
Placeable AddFixture(Object& parent, const MapFixture& fixture);

/// The front corner of a cell in the world; fractions are allowed.
Vec2 CellCorner(Vec2 cell);
/// The diamond that so many cells cover, from their front corner.
Shape FootprintShape(Vec2i size);

/// The order of what lies on the ground, in the `Background` layer.
namespace GroundOrder {
constexpr int Shapes = 0;
constexpr int Scatter = 1;
constexpr int Waves = 2;
constexpr int Marks = 3;
}  // namespace GroundOrder

/// A picture that stands, sorted once by its height.
SpriteRenderer& AddStandingPiece(Object& parent, const MapPiece& piece);
/// A picture that lies on the ground.
SpriteRenderer& AddFlatPiece(Object& parent, const MapPiece& piece, int groundOrder);
/// A burst over everything that stands, which waits to be played.
ParticleSystem& AddBurst(Object& parent, std::string name, Vec2 position, ParticleSettings settings);
