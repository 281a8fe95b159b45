/*
 * Keeps the farm's layout in the preferences, one numbered entry for each building, and hands out
 * the numbers. `Add` must come first, because it makes the id under which `SetPlace` and
 * `SetPosition` write. On the way back, `Ids` lists the entries to restore and `GetPlace` keeps
 * their cells within bounds.
 */
#include "farm/world/LayoutSave.h"

#include "data/DataManager.h"
#include "engine/render/Grid.h"
#include "engine/store/Prefs.h"

namespace {

constexpr Vec2i FirstPlots[LayoutSave::FirstPlotCount]{{2, 2}, {4, 2}, {4, 4}, {2, 4}};
constexpr Vec2i FirstBakery{8, -4};
constexpr int FactorySlots = 7;
constexpr int EmptySlot = -1;

// Far beyond any real farm; they keep a damaged save from hanging or overflowing.
constexpr int HighestId = 20000;
constexpr int FarthestCell = 10000;

// Either key is enough, so an entry that lost one of the two still keeps its id.
bool IsSaved(int id) { return Prefs::Has(fmt::format("TypeObject{}", id)) || Prefs::Has(fmt::format("AreaX{}", id)); }

/// A damaged count must neither hide buildings nor have their ids handed out again.
int IdCount() {
    // A count of -7 starts again from 0 and climbs while the next id is saved: with ids 1 to 5 in
    // the save, it ends at 5. A count of 3 ends there too.
    int count = PlayerPrefSave::TotalObject();
    if (count < 0 || count > HighestId) count = 0;
    while (IsSaved(count + 1)) ++count;
    return count;
}

int AddStarter(int shopRow, Vec2i cell) {
    const int id = LayoutSave::Add(shopRow);
    LayoutSave::SetPlace(id, {cell});
    DataManager::ShopAsset()->At(shopRow)->AddCountBuild(1);
    return id;
}

}  // namespace

void LayoutSave::WriteFirstGame(const Grid& grid) {
    PlayerPrefSave::SetFirstGame(1);
    // An entry 1 means that a farm exists although the first-game flag was unset, and the starter
    // layout must not be added to it.
    if (IsSaved(1)) return;
    for (const Vec2i& cell : FirstPlots) {
        const int id = AddStarter(ShopRow::Land, cell);
        SetPosition(id, grid.CellToWorld(cell));
        PlayerPrefSave::SetSeed(id, "");
    }
    const int bakery = AddStarter(ShopRow::Bakery, FirstBakery);
    for (int slot = 0; slot < FactorySlots; ++slot) PlayerPrefSave::SetProductFactory(bakery, slot, EmptySlot);
}

int LayoutSave::Add(int shopRow) {
    const int id = IdCount() + 1;
    PlayerPrefSave::SetTotalObject(id);
    PlayerPrefSave::SetTypeObject(id, shopRow);
    return id;
}

std::vector<int> LayoutSave::Ids() {
    std::vector<int> ids;
    for (int id = 1, last = IdCount(); id <= last; ++id) {
        // Deleted ids still count in `IdCount`, so they leave gaps in this list.
        if (IsSaved(id) && !PlayerPrefSave::IsDeleteBuilding(id)) ids.push_back(id);
    }
    return ids;
}

LayoutSave::Place LayoutSave::GetPlace(int id) {
    const auto sane = [](int cell) { return std::clamp(cell, -FarthestCell, FarthestCell); };
    return {{sane(PlayerPrefSave::GetAreaX(id)), sane(PlayerPrefSave::GetAreaY(id))},
            PlayerPrefSave::GetLocalScaleX(id)};
}

void LayoutSave::SetPlace(int id, Place place) {
    PlayerPrefSave::SetAreaX(id, place.cell.x);
    PlayerPrefSave::SetAreaY(id, place.cell.y);
    PlayerPrefSave::SetLocalScaleX(id, place.scaleX);
}

void LayoutSave::SetPosition(int id, Vec2 position) {
    PlayerPrefSave::SetPositionX(id, position.x);
    PlayerPrefSave::SetPositionY(id, position.y);
}
