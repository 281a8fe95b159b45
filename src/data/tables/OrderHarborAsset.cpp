/*
 * Keeps the ship's orders in numbered slots, each order listing goods and their counts. The book
 * comes from the save or from a fresh draw, and both ways end in AddData. Voyage time and icon are
 * not stored but worked out from an order's lines on request.
 */
#include "data/tables/OrderHarborAsset.h"

#include <functional>

#include "data/Amounts.h"

namespace {

constexpr int LongestVoyageSeconds = 600;

}  // namespace

int OrderHarborData::timeSend() const {
    int seconds = 0;
    for (const DataItemOrderHarbor& line : productNeeds) {
        seconds = PlusProduct(seconds, line.need, products_->Named(line.name).time);
    }
    // Needs of 5 at 100 seconds and 2 at 60 make 620, which the cap brings down to 600.
    return std::min(seconds, LongestVoyageSeconds);
}

// The pick is a hash of the order, so that a slot keeps its picture each time the panel opens and changes it only
// with its order.
Sprite OrderHarborData::spIcon() const {
    // Without this guard an empty order would take the hash modulo 0.
    if (productNeeds.empty()) return {};
    std::string lines = name;
    for (const auto& [product, need] : productNeeds) lines += "/" + product + "*" + std::to_string(need);
    const std::size_t line = std::hash<std::string>{}(lines) % productNeeds.size();
    return products_->Named(productNeeds[line].name).icon;
}

OrderHarborAsset::OrderHarborAsset(const ProductAsset& products)
    : OrderTable(products, "saveOrder_Harbor", "=> SaveOrder harbor ") {}

void OrderHarborAsset::LoadOrder() {
    if (!ReadSaved()) DrawBook();
    Log::Info("=> CreatOrder LoadOrder {}", OrderCount());
    AddData();
}

void OrderHarborAsset::CreatOrder() {
    Log::Info("=> CreatOrder ");
    DrawBook();
    AddData();
}

void OrderHarborAsset::PustOrder(const OrderHarborData& row) {
    // Goods are taken by slot, so this comes while the slot still holds the delivered order; after
    // the reset the new order's goods would go.
    TakeGoods(row.index);
    ResetOrder(row.index);
}

DataOrderHarbor OrderHarborAsset::GetRandomOrder(int index) const {
    return {SlotName(index), DrawLines(Random::Rules().Int(minItemNeed, maxItemNeed), maxCountNeed - 1)};
}

void OrderHarborAsset::DrawBook() {
    dataOrders.clear();
    FillUpTo(maxOrderHarbor);
    Save();
}
