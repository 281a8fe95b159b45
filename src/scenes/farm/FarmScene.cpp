/*
 * Assembles the farm by passing the one shared map from builder to builder. The last call looks up
 * its own fixture, so a map without "gold_mine" makes the whole build throw.
 */
#include "scenes/farm/FarmScene.h"

#include "scenes/farm/FarmEffects.h"
#include "scenes/farm/FarmWorld.h"
#include "scenes/farm/Homestead.h"
#include "scenes/farm/Placeable.h"
#include "scenes/farm/Producers.h"
#include "scenes/farm/Trade.h"

void BuildFarmScene(Object& scene) {
    const FarmMap& map = FarmMap::Get();
    AddGrid(scene, map);
    AddFarmControllers(scene, map);
    AddFarmEffects(scene);
    AddLandscape(scene, map);
    AddGrandparents(scene, map);
    AddHomestead(scene, map);
    AddAreasAndObstacles(scene, map);
    AddOrderBoard(scene, map);
    AddMarket(scene, map);
    AddHarbor(scene, map);
    AddSea(scene, map);
    AddGoldMine(scene, map.Fixed("gold_mine"));
}
