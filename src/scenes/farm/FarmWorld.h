/// The parts of the farm that every feature stands on.
#pragma once

class Object;
struct FarmMap;

/// The `GridBuildingSystem` with its tilemaps. It comes first, because whatever takes cells needs it.
void AddGrid(Object& scene, const FarmMap& map);
/// The flow controller and the camera's.
void AddFarmControllers(Object& scene, const FarmMap& map);
/// The ground, and the scenery that cannot be tapped.
void AddLandscape(Object& scene, const FarmMap& map);
void AddGrandparents(Object& scene, const FarmMap& map);
