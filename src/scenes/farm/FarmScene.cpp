#include "scenes/farm/FarmScene.h"

#include "scenes/farm/FarmEffects.h"
#include "scenes/farm/FarmWorld.h"
#include "scenes/farm/Homestead.h"
#include "scenes/farm/Placeable.h"
#include "scenes/farm/Producers.h"

namespace {

void AddFixedBuildings(Object& scene, const FarmMap& map) {
    for (const char* name : {"order_board", "market", "harbor"})
        AddFixture(scene, map.Fixed(name)).AddSprite("picture", Sprite::Named(map.Fixed(name).sprite));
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
    AddHomestead(scene, map);
    AddAreasAndObstacles(scene, map);
    AddSea(scene, map);
    AddGoldMine(scene, map.Fixed("gold_mine"));
}
