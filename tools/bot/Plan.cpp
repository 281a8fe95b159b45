/*
 * Works out what the farm should make next. The constructor sets claims against stock and goods
 * under way in order of urgency: feed, products not yet made, then the easiest truck and ship
 * orders. What a claim cannot cover becomes a shortage whose ingredients are claimed in turn, so
 * the order of the calls decides who gets scarce stock.
 */
#include "bot/Plan.h"

#include "farm/production/CageController.h"
#include "farm/production/FactoryController.h"

namespace {

constexpr std::size_t TruckOrdersInMind = 2;
constexpr std::size_t ShipOrdersInMind = 1;
/// Plots, plants and animals work side by side, where a factory makes one thing at a time.
constexpr int GrownAtOnce = 6;

}  // namespace

Plan::Plan(const Holdings& farm, const std::set<std::string>& made) : farm_(farm) {
    for (const CageController* pen : farm.pens) Claim(Product(pen->nameFeed), 1);
    for (ProductData* product : DataManager::ProductAsset()->list) {
        // One more than the stock, so that a product with nothing coming falls short by at least
        // one.
        if (!made.contains(product->name) && farm.CanMake(*product)) Claim(*product, product->total() + 1);
    }
    ClaimEasiest(DataManager::OrderAsset()->list, TruckOrdersInMind);
    if (PlayerPrefSave::Level() >= Config().LevelUnlockOrderHarbor)
        ClaimEasiest(DataManager::OrderHarborAsset()->list, ShipOrdersInMind);
}

template <class Order>
void Plan::ClaimEasiest(const std::vector<Order*>& orders, std::size_t count) {
    // The efforts are measured before the first claim, and equal ones keep the order of the list.
    std::multimap<int, const Order*> byEffort;
    for (const Order* order : orders) {
        if (const std::optional<int> effort = Effort(*order)) byEffort.emplace(*effort, order);
    }
    for (const auto& [effort, order] : byEffort) {
        if (count-- == 0) return;
        for (const auto& [name, need] : order->productNeeds) Claim(Product(name), need);
    }
}

void Plan::Claim(ProductData& product, int count) {
    // With 3 in stock, 1 coming and 2 claimed, 2 are free: a claim of 5 leaves a shortage of 3,
    // and a part used twice in each is then claimed for 6.
    const int unclaimed = std::max(product.total() + farm_.Coming(product) - claimed_[product.index], 0);
    claimed_[product.index] += count;
    if (count <= unclaimed) return;
    shortages_.push_back({&product, count - unclaimed});
    for (const Requirement& part : product.requirements) Claim(Product(part.name), part.count * (count - unclaimed));
}

int Plan::Lacking(const ProductData& product) const {
    int count = 0;
    for (const Shortage& shortage : shortages_) count += shortage.product == &product ? shortage.count : 0;
    return count;
}

int Plan::Spare(const ProductData& product) const {
    const auto claim = claimed_.find(product.index);
    return std::max(product.total() - (claim == claimed_.end() ? 0 : claim->second), 0);
}

// Each need is weighed alone, so two products that share an ingredient both count the same stock
// of it.
std::optional<int> Plan::Effort(const OrderRow& order) const {
    int seconds = 0;
    for (const auto& [name, need] : order.productNeeds) {
        const ProductData& product = Product(name);
        if (product.total() < need && !farm_.CanMake(product)) return {};
        seconds += SecondsToMake(product, need);
    }
    return seconds;
}

int Plan::SecondsToMake(const ProductData& product, int count) const {
    const int missing = std::max(count - product.total() - farm_.Coming(product), 0);
    // Nine missing pieces of 120 seconds each count as 9 * 120 / 6 = 180 seconds if they have no
    // ingredients, and as 1080 if they do.
    int seconds = missing * product.time / (product.requirements.empty() ? GrownAtOnce : 1);
    for (const Requirement& part : product.requirements)
        seconds += SecondsToMake(Product(part.name), part.count * missing);
    return seconds;
}
