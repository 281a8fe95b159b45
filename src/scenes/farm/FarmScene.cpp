#include "scenes/farm/FarmScene.h"

#include "scenes/farm/FarmEffects.h"
#include "scenes/farm/FarmWorld.h"
#include "scenes/farm/Placeable.h"

namespace {

void AddFixedBuildings(Object& scene, const FarmMap& map) {
    for (const MapFixture& fixture : map.fixed)
        AddFixture(scene, fixture).AddSprite("picture", Sprite::Named(fixture.sprite));
}

void AddAreasAndObstacles(Object& scene, const FarmMap& map) {
    const auto add = [&scene](const MapFixture& fixture) {
        AddFixture(scene, fixture).AddSprite("picture", Sprite::Named(fixture.sprite));
    };
    for (const MapFixture& obstacle : map.obstacles) add(obstacle);
    for (const MapArea& area : map.areas) {
        for (const MapFixture& obstacle : area.obstacles) add(obstacle);
        for (const MapPiece& piece : area.boundary) AddStandingPiece(scene, piece);
        AddStandingPiece(scene, {"farm/ground/sale_sign", area.sign});
    }
}

void AddSea(Object& scene, const FarmMap& map) {
    for (const MapPiece& wave : map.waves) AddFlatPiece(scene, wave, GroundOrder::Waves);
}

}  // namespace

void BuildFarmScene(Object& scene) {
    const FarmMap& map = FarmMap::Get();
    AddGrid(scene, map);
    AddFarmControllers(scene, map);
    AddFarmEffects(scene);
    AddLandscape(scene, map);
    AddGrandparents(scene, map);
    AddFixedBuildings(scene, map);
    AddAreasAndObstacles(scene, map);
    AddSea(scene, map);
}
