/*
 * Writes buildings into the save while a farm is running. The constructor lists the map's cells
 * from the start of the view outwards; Build gives a building the first place that fits, enters it
 * in the save and hands a short-lived sample to a setup function, which fills in the state of its
 * work. The live grid records the places taken, so that buildings made one after another do not
 * overlap.
 */
#include "playtest/Furnishing.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "data/tables/ShopAsset.h"
#include "farm/production/CageController.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/FactoryController.h"
#include "farm/production/FactoryQueue.h"
#include "farm/production/LandController.h"
#include "farm/world/Building.h"
#include "farm/world/LayoutSave.h"
#include "farm/world/PlacementGrid.h"
#include "scenes/farm/FarmMap.h"

namespace {

constexpr int FullFarmLevel = 30;
constexpr int CopiesOfEach = 2;
/// No crop is nearer to its harvest than this.
constexpr int LeastSecondsLeft = 100;

void WritePlayer() {
    PlayerPrefSave::SetIsTutorial(false);
    PlayerPrefSave::SetStepTutorial(static_cast<int>(TutorialStep::Done));
    PlayerPrefSave::SetIsFirtOpen(false);
    PlayerPrefSave::SetLevel(FullFarmLevel);
    PlayerPrefSave::SetFirstGame(1);
    for (int area = 0; area < std::ssize(FarmMap::Get().areas); ++area) PlayerPrefSave::UnLockMap(area, 1);
}

void Sow(int id) {
    const auto crops = DataManager::ProductAsset()->Where([](const ProductData& product) {
        return product.tabName == TabName::Crops && product.time > LeastSecondsLeft;
    });
    // Spreads the crops over the ids: with 4 crops, ids 7 and 8 take crops 3 and 0. At least one
    // crop must take longer than the limit, or the remainder would have zero as its divisor.
    const ProductData& crop = *crops[static_cast<std::size_t>(id) % crops.size()];
    PlayerPrefSave::SetSeed(id, crop.name);
    CountDownTime timer;
    timer.SetKey(std::to_string(id) + crop.name);
    // A random rest of the growing time lets plots ripen at different moments. The filter above
    // keeps the crop's time larger than the lower bound.
    timer.SetTimeLife(Random::Rules().Int(LeastSecondsLeft, crop.time));
}

void FillAndFeed(int id, const CageController& pen) {
    const auto animals = static_cast<int>(pen.listAnimal.size());
    PlayerPrefSave::SetTotalAnimal(id, animals);
    for (int slot = 0; slot < animals; ++slot) PlayerPrefSave::SetAnimalEating(id, slot, 1);
}

void FillQueue(int id, const FactoryController& factory) {
    while (FactoryQueue::Capacity(id) < FactoryQueue::MaxSlots) FactoryQueue::AddSlot(id);
    // The last product in the factory's list fills the whole queue, so the list must not be empty.
    ProductData* product = DataManager::FactoryAsset()->GetAllProductFactory(factory.nameFactory).back();
    FactoryQueue::Write(id, std::vector(FactoryQueue::MaxSlots, product));
}

void SetToWork(int id, const Object& sample) {
    if (sample.Find<LandController>()) Sow(id);
    if (const auto* pen = sample.Find<CageController>()) FillAndFeed(id, *pen);
    if (const auto* factory = sample.Find<FactoryController>()) FillQueue(id, *factory);
}

}  // namespace

void Furnishing::WriteFullFarmPlayer() { WritePlayer(); }

void Furnishing::BuildFullFarm(int plots) const {
    const auto& items = DataManager::ShopAsset()->list;
    for (ShopData* item : items) {
        // Plots are built below in the number asked for, after the buildings have taken the places
        // nearest to the view.
        if (item->index == ShopRow::Land || item->typeShop == TypeShop::Animals) continue;
        for (int copy = 0; copy < CopiesOfEach; ++copy) Build(*item, SetToWork);
    }
    for (int plot = 0; plot < plots; ++plot) Build(*items[ShopRow::Land], SetToWork);
}

Furnishing::Furnishing() {
    const auto add = [this](const CellArea& area) { std::ranges::copy(area.Cells(), std::back_inserter(cells_)); };
    std::ranges::for_each(FarmMap::Get().home, add);
    std::ranges::for_each(FarmMap::Get().areas, add, &MapArea::area);
    std::ranges::stable_sort(cells_, {}, [](Vec2i cell) {
        return Length(PlacementGrid::Current().GetPosCell(cell.x, cell.y) - FarmMap::Get().camera.start);
    });
}

int Furnishing::Build(ShopData& item, const std::function<void(int, const Object&)>& setUp) const {
    PlacementGrid& grid = PlacementGrid::Current();
    Object& sample = item.templates.Create(&grid.Owner());
    const Vec2i size = sample.Get<Building>().area.size;
    const auto cell = std::ranges::find_if(cells_, [&](Vec2i at) { return grid.CanTakeArea({at, size}); });
    // Comes before the first write to the save, so a full map leaves no half-entered building.
    if (cell == cells_.end()) Fail("the map has no room for another {}", item.name);
    grid.TakeArea({*cell, size});

    const int id = LayoutSave::Add(item.index);
    LayoutSave::SetPlace(id, {*cell});
    item.AddCountBuild(1);
    // The empty queue has to come before setUp, which may fill it; written afterwards, it would
    // wipe the queued products.
    if (item.typeShop == TypeShop::Factories) FactoryQueue::Write(id, {});
    if (setUp) setUp(id, sample);
    sample.Destroy();
    return id;
}
