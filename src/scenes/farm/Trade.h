/// The places where goods leave the farm, and the water that the ship sails on.
#pragma once

class Object;
struct FarmMap;

/// With its truck.
void AddOrderBoard(Object& scene, const FarmMap& map);
void AddMarket(Object& scene, const FarmMap& map);
/// With its ship.
void AddHarbor(Object& scene, const FarmMap& map);
/// The waves and the canoe.
void AddSea(Object& scene, const FarmMap& map);
