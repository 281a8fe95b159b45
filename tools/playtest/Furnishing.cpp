#include "playtest/Furnishing.h"

#include <algorithm>

#include "data/tables/ShopAsset.h"
#include "farm/production/FactoryQueue.h"
#include "farm/world/Building.h"
#include "farm/world/LayoutSave.h"
#include "farm/world/PlacementGrid.h"
#include "scenes/farm/FarmMap.h"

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
    if (cell == cells_.end()) Fail("the map has no room for another {}", item.name);
    grid.TakeArea({*cell, size});

    const int id = LayoutSave::Add(item.index);
    LayoutSave::SetPlace(id, {*cell});
    item.AddCountBuild(1);
    if (item.typeShop == TypeShop::Factories) FactoryQueue::Write(id, {});
    if (setUp) setUp(id, sample);
    sample.Destroy();
    return id;
}
