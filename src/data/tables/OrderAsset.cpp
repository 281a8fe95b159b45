/*
 * Runs the truck's orders on top of the shared order book, with the farm level setting how many
 * slots are open and how large orders get. AddAllData empties the book and reads the names, so it
 * must come before LoadOrder. Orders are addressed by customer name, which SlotOf turns into a
 * position.
 */
#include "data/tables/OrderAsset.h"

#include "data/GameConfig.h"
#include "data/PlayerPrefSave.h"

namespace {

/// The quantities asked for stop growing at this farm level.
constexpr int LevelOfLargestNeeds = 8;

}  // namespace

OrderAsset::OrderAsset(const ProductAsset& products, const GameConfig& config)
    : OrderTable(products, "saveOrder", "=> SaveOrder "), config_(config) {}

void OrderAsset::LoadOrder() {
    // A saved book is taken at the length it has; slots opened since are filled by LoadNewOrder.
    if (!ReadSaved()) FillUpTo(OpenSlotCount());
    AddData();
}

void OrderAsset::LoadNewOrder() {
    if (FillUpTo(OpenSlotCount())) Save();
    AddData();
}

void OrderAsset::PustOrder(std::string_view nameOrder) {
    // The goods must go first, since ResetOrder overwrites the lines that say what to take.
    TakeGoods(SlotOf(nameOrder));
    ResetOrder(nameOrder);
}

void OrderAsset::ResetOrder(std::string_view nameOrder) {
    const int slot = SlotOf(nameOrder);
    Log::Info("=> ResetOrder {}", slot);
    Replace(slot);
}

DataOrder OrderAsset::GetRandomOrder(std::string name) const {
    const int level = PlayerPrefSave::Level();
    const int lines = Random::Rules().Int(1, level);
    // At level 5 a line asks for 1 to 6 of a product; from level 8 on, for 1 to 9. DrawLines caps
    // the number of lines.
    return {std::move(name), DrawLines(lines, std::min(level, LevelOfLargestNeeds) + 1)};
}

void OrderAsset::AddAllData() {
    OrderTable::AddAllData();
    const Json table = Json::Parse(data_name, "tables/order_names.json");
    lisName = DataNameOrder::FromJson(table).names;
    // OpenSlotCount never exceeds maxOrder, so this check guarantees that SlotName finds a name
    // for every open slot.
    if (SlotCount() < config_.maxOrder) table.Reject("a name is needed for each of the maxOrder slots");
}

float OrderAsset::Premium() const { return config_.mutilOrder; }

int OrderAsset::OpenSlotCount() const { return std::min(PlayerPrefSave::Level(), config_.maxOrder); }

int OrderAsset::SlotOf(std::string_view nameOrder) const {
    const auto found = std::ranges::find(dataOrders, nameOrder, &DataOrder::name);
    if (found == dataOrders.end()) Fail("The truck's book has no order of \"{}\"", nameOrder);
    return static_cast<int>(found - dataOrders.begin());
}
