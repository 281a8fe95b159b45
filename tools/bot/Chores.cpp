/*
 * Gives the chores two shared steps: dragging a picker's entry over places, and finding the point
 * of a building to aim at.
 */
#include "bot/Chores.h"

#include "farm/world/Building.h"
#include "farm/world/PlacementGrid.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/ItemDrag.h"
#include "ui/panels/UiSuggestions.h"

void UsePicker(Hands& hands, int entry, std::vector<Vec2> places) {
    UiSuggestions& picker = *Panels().uiSuggestions;
    hands.Expect("the picker", [&] { return picker.IsOpen(); });
    // With pages of 4, entry 9 would take two turns and then column 1.
    for (int page = 0; page < entry / ToggleSuggestions::PageSize; ++page) hands.Click(*picker.do_list->btnNext);
    const auto column = static_cast<std::size_t>(entry % ToggleSuggestions::PageSize);
    hands.Carry(picker.itemDrags.at(column)->Owner(), std::move(places));
}

Vec2 MiddleOf(const Component& building) {
    const CellArea& area = building.Owner().Get<Building>().area;
    // Dividing by a float keeps the half cell of odd sizes.
    return PlacementGrid::Current().grid->CellToWorld(Vec2{area.position} + Vec2{area.size} / 2.f);
}
