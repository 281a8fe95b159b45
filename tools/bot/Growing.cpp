/*
 * Works the farm's plots, pens and plants through the bot's hands. The chores share Sweep, which
 * has Patch choose the targets, taps the first, drags a picker entry across them all and waits for
 * the first to change. A chore supplies the test that a building must pass and the most buildings
 * to take. It answers false when nothing qualifies, while a gesture that fails leaves as a Miss.
 */
#include "bot/Chores.h"
#include "data/ProductName.h"
#include "farm/production/CageController.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/LandController.h"
#include "farm/production/OldTreeController.h"

namespace {

/// A sweep for one crop covers at least so many plots.
constexpr int SmallestPatch = 3;

// `data` is checked first; CollectFromPen relies on that when it dereferences `data` after this
// call.
template <class Grower>
bool IsRipe(const Grower* grower) {
    return grower->data && grower->countDownTime->isComplete();
}

/// Up to `most` of the buildings that `test` accepts: one that can be tapped, and then its nearest neighbours.
template <class T, class Test>
std::vector<T*> Patch(std::vector<T*> buildings, int most, Test test) {
    std::erase_if(buildings, [&](const T* building) { return !test(building); });
    const auto first =
        std::ranges::find_if(buildings, [](const T* building) { return ExposedSpot(building->Owner()).has_value(); });
    if (first == buildings.end() || most <= 0) return {};
    // Read before the sort, which moves the elements that `first` points into. The start is at
    // distance 0 from itself and so comes to the front, where Sweep needs a building that can be
    // tapped.
    const Vec2 start = MiddleOf(**first);
    std::ranges::stable_sort(buildings, {}, [&](const T* building) { return Distance(MiddleOf(*building), start); });
    buildings.resize(std::min(buildings.size(), static_cast<std::size_t>(most)));
    return buildings;
}

/// Taps the first of the patch, sweeps an entry of the picker over all of it, and expects the first to fail `test`.
template <class T, class Test>
bool Sweep(const Turn& turn, const std::vector<T*>& buildings, int most, int entry, Test test) {
    const std::vector<T*> patch = Patch(buildings, most, test);
    if (patch.empty()) return false;
    std::vector<Vec2> places;
    places.reserve(patch.size());
    for (const T* building : patch) places.push_back(MiddleOf(*building));
    const Handle<T> first = patch.front();
    turn.hands.Think();
    turn.hands.Tap(first->Owner());
    UsePicker(turn.hands, entry, std::move(places));
    // If the sweep removes the building, the handle turns empty, and that counts as success too.
    turn.hands.Expect("the sweep to act", [&] { return !first || !test(first.Get()); });
    return true;
}

/// The crop that is needed first, or else the one of which there is least.
Plan::Shortage NextCrop(const Turn& turn, const std::vector<ProductData*>& crops) {
    for (const auto& [product, count] : turn.plan.Shortages()) {
        if (product->tabName == TabName::Crops && product->price <= PlayerPrefSave::Coin())
            return {product, turn.plan.Lacking(*product)};
    }
    const auto plenty = [&](const ProductData* crop) {
        // False sorts before true, so crops within the purse come first, and among them the
        // smallest sum of spare and growing units wins.
        return std::pair{crop->price > PlayerPrefSave::Coin(), turn.plan.Spare(*crop) + turn.farm.Coming(*crop)};
    };
    // Asks for as many units as there are plots. The list of crops must not be empty.
    return {std::ranges::min(crops, {}, plenty), static_cast<int>(turn.farm.plots.size())};
}

}  // namespace

bool HarvestPlots(const Turn& turn) {
    // Rounds down: room for 7 at a yield of 2 allows 3 plots. Without room the limit is 0, and
    // Patch returns nothing.
    const int plotsThatFit = RoomIn(ObjectMouseDown::Silo) / Product(ProductName::Wheat).cropYields;
    return Sweep(turn, turn.farm.plots, plotsThatFit, 0, IsRipe<LandController>);
}

bool SowPlots(const Turn& turn) {
    const std::vector<ProductData*> crops = DataManager::ProductAsset()->GetListType(TabName::Crops);
    const auto [crop, count] = NextCrop(turn, crops);
    // Rounds up: 7 units at a yield of 2 need (7 + 2 - 1) / 2 = 4 plots, while 1 unit needs 1 plot
    // and is raised to 3.
    int plots = std::max((count + crop->cropYields - 1) / crop->cropYields, SmallestPatch);
    // The purse may cut the number below the smallest patch, even to 0, which ends the chore. A
    // free crop skips the division.
    if (crop->price > 0) plots = std::min(plots, PlayerPrefSave::Coin() / crop->price);
    // The picker is addressed by position, so its entries must follow the order of this list.
    const auto entry = static_cast<int>(std::ranges::find(crops, crop) - crops.begin());
    return Sweep(turn, turn.farm.plots, plots, entry, [](const LandController* plot) { return !plot->data; });
}

bool CollectFromPen(const Turn& turn) {
    return Sweep(turn, turn.farm.pens, 1, 0,
                 [](const CageController* pen) { return IsRipe(pen) && FedIn(*pen) <= RoomFor(*pen->data); });
}

bool FeedPen(const Turn& turn) {
    return Sweep(turn, turn.farm.pens, 1, 0, [](const CageController* pen) {
        // A pen qualifies only while nothing in it is fed, so one fed animal is enough for Sweep
        // to see the test fail.
        return AnimalsIn(*pen) > 0 && FedIn(*pen) == 0 && Product(pen->nameFeed).total() > 0;
    });
}

bool PickFruit(const Turn& turn) {
    constexpr int LargestYield = 4;
    // Dividing by the largest yield leaves room for whatever is picked: room for 11 allows 2
    // plants.
    return Sweep(turn, turn.farm.plants, RoomIn(ObjectMouseDown::Silo) / LargestYield, 0,
                 [](const OldTreeController* plant) { return plant->tree->IsActive() && IsRipe(plant); });
}

bool FellWiltedTree(const Turn& turn) {
    // The number of saws is the limit, so without a saw the chore ends at once.
    return Sweep(turn, turn.farm.plants, Product(ProductName::Saw).total(), 0, [](const OldTreeController* plant) {
        return !plant->tree->IsActive() && !PlayerPrefSave::IsDeleteBuilding(plant->idBuilding);
    });
}
