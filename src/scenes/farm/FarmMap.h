/// The farm's world as assets/maps/farm.json lays it out; docs/map.md describes each field.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Grid.h"

/// A picture at a point of the world.
struct MapPiece {
    std::string sprite;
    Vec2 at;
    bool flip = false;
};

/// Something that stands on cells: a fixed building or an obstacle.
struct MapFixture {
    std::string name;
    std::string sprite;
    CellArea area;
};

/// A piece of the map that is bought.
struct MapArea {
    std::string name;
    CellArea area;
    /// The indices of the areas that must be open first.
    std::vector<int> requirements;
    Vec2 sign;
    std::vector<MapFixture> obstacles;
    std::vector<MapPiece> boundary;
};

/// Flat-coloured ground: a line when it has a width, else a polygon.
struct MapShape {
    Color colour;
    float width = 0;
    std::vector<Vec2> points;
};

struct FarmMap {
    struct View {
        Box bounds;
        Vec2 start;
        float size = 0;
        float minSize = 0;
        float maxSize = 0;
    };

    /// Read once.
    static const FarmMap& Get();
    /// The fixed building of that name, such as "silo". Throws when there is none.
    const MapFixture& Fixed(std::string_view name) const;

    View camera;
    Color grass;
    std::vector<CellArea> home;
    std::vector<MapFixture> fixed;
    std::vector<MapFixture> obstacles;
    std::vector<MapArea> areas;

    Vec2 posHome;
    Vec2 posHarbor;
    /// The tutorial's building sites, by name.
    std::map<std::string, CellArea> tutorial;
    Vec2 grandmother;
    Vec2 grandfather;
    CellArea grandfatherWalk;

    std::vector<Vec2> truckPath;
    std::vector<Vec2> shipPath;
    std::vector<Vec2> canoePath;
    /// The sea is in view while the camera is left of and below this point.
    Vec2 seaView;

    std::vector<MapShape> shapes;
    std::vector<MapPiece> scatter;
    std::vector<MapPiece> waves;
    std::vector<MapPiece> scenery;
};
