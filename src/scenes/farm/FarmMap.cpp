/*
 * Reads the farm's layout from its JSON file into one `FarmMap` that lives as long as the program.
 * Each small reader turns one kind of object into a struct, and `ReadAll` applies a reader to a
 * list, so `ReadMap` is mostly a listing of fields against keys. The file is read at the first
 * `Get`, and later calls return the same object.
 */
#include "scenes/farm/FarmMap.h"

#include "engine/base/Assets.h"
#include "engine/base/Json.h"

namespace {

constexpr std::string_view MapFile = "maps/farm.json";

// Keeps the order of the list. That matters for the areas, whose requirements refer to one another
// by index.
template <class Read>
auto ReadAll(const Json& list, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> all;
    for (const Json& item : list.Items()) all.push_back(read(item));
    return all;
}

std::vector<Vec2> ReadPoints(const Json& list) {
    return ReadAll(list, [](const Json& point) { return point.Point(); });
}

CellArea ReadCells(const Json& json) { return {json["cell"].Cell(), json["size"].Cell()}; }

// `flip` may be left out and is then false.
MapPiece ReadPiece(const Json& json) { return {json["sprite"].Text(), json["at"].Point(), json.Bool("flip", false)}; }

MapFixture ReadFixture(const Json& json) { return {json["name"].Text(), json["sprite"].Text(), ReadCells(json)}; }

MapShape ReadShape(const Json& json) {
    // Without a width the shape gets 0, which makes it a polygon.
    return {json["colour"].Colour(), json.Float("width", 0), ReadPoints(json["points"])};
}

MapArea ReadArea(const Json& json) {
    return {.name = json["name"].Text(),
            .area = ReadCells(json),
            .requirements = ReadAll(json["requires"], [](const Json& index) { return index.Int(); }),
            .sign = json["sign"].Point(),
            .obstacles = ReadAll(json["obstacles"], ReadFixture),
            .boundary = ReadAll(json["boundary"], ReadPiece)};
}

FarmMap::View ReadView(const Json& json) {
    return {.bounds = {json["min"].Point(), json["max"].Point()},
            .start = json["start"].Point(),
            .size = json["size"].Float(),
            .minSize = json["minSize"].Float(),
            .maxSize = json["maxSize"].Float()};
}

CellArea ReadWalk(const Json& json) {
    const Vec2i min{json["minX"].Int(), json["minY"].Int()};
    // The file gives two corners, kept here as a corner and a size: from 2 to 6 becomes a position
    // of 2 and a size of 4.
    return {min, Vec2i{json["maxX"].Int(), json["maxY"].Int()} - min};
}

FarmMap ReadMap(const Json& json) {
    // Designated initialisers have to follow the order in which the fields are declared.
    // `tutorial` is left out here and filled entry by entry below.
    FarmMap map{.camera = ReadView(json["camera"]),
                .grass = json["grass"].Colour(),
                .home = ReadAll(json["home"], ReadCells),
                .fixed = ReadAll(json["fixed"], ReadFixture),
                .obstacles = ReadAll(json["obstacles"], ReadFixture),
                .areas = ReadAll(json["areas"], ReadArea),
                .posHome = json["posHome"].Point(),
                .posHarbor = json["posHarbor"].Point(),
                .grandmother = json["grandmother"]["at"].Point(),
                .grandfather = json["grandfather"]["at"].Point(),
                .grandfatherWalk = ReadWalk(json["grandfather"]),
                .truckPath = ReadPoints(json["truck"]["path"]),
                .shipPath = ReadPoints(json["ship"]["path"]),
                .canoePath = ReadPoints(json["canoe"]["path"]),
                .seaView = {json["seaView"]["targetX"].Float(), json["seaView"]["targetY"].Float()},
                .shapes = ReadAll(json["shapes"], ReadShape),
                .scatter = ReadAll(json["scatter"], ReadPiece),
                .waves = ReadAll(json["waves"], ReadPiece),
                .scenery = ReadAll(json["scenery"], ReadPiece)};
    // When a name comes twice, the later cells replace the earlier ones.
    for (const Json& target : json.Items("tutorial")) map.tutorial[target["name"].Text()] = ReadCells(target);
    return map;
}

}  // namespace

const FarmMap& FarmMap::Get() {
    // If reading throws, the object stays uninitialised and the next call tries again.
    static const FarmMap map = ReadMap(Assets::ReadJson(MapFile));
    return map;
}

const MapFixture& FarmMap::Fixed(std::string_view name) const {
    const auto found = std::ranges::find(fixed, name, &MapFixture::name);
    // This throws, so the iterator below is never the end.
    if (found == fixed.end()) Fail("{} has no fixed building named \"{}\"", MapFile, name);
    return *found;
}
