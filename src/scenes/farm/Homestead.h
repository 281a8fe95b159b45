/// What the farm has from the start, to tap or to clear: the stores, the house, the gift, obstacles and locked areas.
#pragma once

#include "framework/Enums.h"

class MouseDownObject;
class Object;
struct FarmMap;
struct MapFixture;
struct Placeable;

/// Makes a fixture report taps as `kind`, with a squash.
MouseDownObject& MakeTappable(const Placeable& placeable, ObjectMouseDown kind);
/// The same, with sparkles.
MouseDownObject& MakeSparkling(const Placeable& placeable, const MapFixture& fixture, ObjectMouseDown kind);

/// The silo, the storage, the house and the gift, with the services that fill the stores and count achievements.
void AddHomestead(Object& scene, const FarmMap& map);
void AddAreasAndObstacles(Object& scene, const FarmMap& map);
