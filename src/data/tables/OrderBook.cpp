/*
 * Keeps a list of random orders, saves it as JSON and checks it against the product table when it
 * is read back. `dataOrders` is the source: a position in it is the slot, and the table's rows are
 * copies that AddData rebuilds through Describe. After a change to the list the rows must be
 * rebuilt, which Replace does itself and FillUpTo leaves to its caller. Loading goes through
 * ReadSaved, or FillUpTo when there is nothing to read, and either one enables Save.
 */
#include "data/tables/OrderBook.h"

#include "data/Amounts.h"
#include "engine/store/Prefs.h"
#include "framework/helpers/JsonHelper.h"

std::string DataItemOrder::ToJson() const { return fmt::format(R"({{"name":{},"need":{}}})", Json::Quote(name), need); }

DataOrder DataOrder::FromJson(const Json& json) {
    DataOrder order{json.Text("name", ""), {}};
    // Absent fields become an empty name or a need of 0 instead of an error here; Checked turns
    // down a need below 1 later.
    for (const Json& line : json.Items("productNeeds"))
        order.productNeeds.push_back({line.Text("name", ""), line.Int("need", 0)});
    return order;
}

std::string DataOrder::ToJson() const {
    return fmt::format(R"({{"name":{},"productNeeds":{}}})", Json::Quote(name), JsonHelper::ToArray(productNeeds));
}

bool OrderRow::checkCompleteOrder() const {
    // Each line is compared with the stock by itself, and an order without lines counts as
    // complete. Only a row that went through Describe has the product table this needs.
    return std::ranges::all_of(
        productNeeds, [this](const DataItemOrder& line) { return products_->Named(line.name).total() >= line.need; });
}

OrderBook::OrderBook(const ProductAsset& products, std::string key, std::string saveMessage)
    : KEY_ORDER(std::move(key)), products_(products), saveMessage_(std::move(saveMessage)) {}

std::vector<ProductData*> OrderBook::GetAllProductUnlockForOrder() const {
    return products_.Where([](ProductData& product) {
        const TabName tab = product.tabName;
        return (tab == TabName::Food || tab == TabName::Garment || tab == TabName::Crops || tab == TabName::OldTree) &&
               product.unlocked();
    });
}

void OrderBook::Save() const {
    if (!isLoaded_) return;
    Prefs::SetString(KEY_ORDER, JsonHelper::ToJson(dataOrders, true));
    Log::Info("{}{}", saveMessage_, dataOrders.size());
}

void OrderBook::Unload() {
    dataOrders.clear();
    isLoaded_ = false;
}

bool OrderBook::ReadSaved() {
    dataOrders.clear();
    if (!Prefs::Has(KEY_ORDER)) return false;
    ListDataOrder records;
    try {
        // Text that can't be parsed as a whole gives up the entire book, whereas a single bad
        // order further down costs only its own slot.
        records = ListDataOrder(Json::ParseStored(Prefs::GetString(KEY_ORDER), KEY_ORDER));
    } catch (const std::exception& error) {
        Log::Warning("The saved orders are drawn anew: {}", error.what());
        return false;
    }

    // Must be set before the mending below, because Save does nothing while the book is not
    // loaded.
    isLoaded_ = true;
    bool isMended = false;
    // Saved orders beyond the last slot are dropped, as they would have no name.
    const int count = std::min(records.Count(), SlotCount());
    for (int slot = 0; slot < count; ++slot) {
        try {
            dataOrders.push_back(Checked(records.Read(slot), slot));
        } catch (const std::exception& error) {
            Log::Warning("Order {} of {} is drawn anew: {}", slot, KEY_ORDER, error.what());
            // The replacement goes in at the same position, so the orders after it keep their
            // slots.
            dataOrders.push_back(DrawOrder(slot));
            isMended = true;
        }
    }
    if (isMended) Save();
    return true;
}

DataOrder OrderBook::Checked(const DataOrder& saved, int slot) const {
    // Rows are named by position and orders are found by their row's name, so the saved name must not differ.
    DataOrder order{SlotName(slot), {}};
    for (const auto& [name, need] : saved.productNeeds) {
        // Takes the name from the product's row, so the test for repeats and the stored line both
        // use the table's spelling.
        const std::string& product = products_.Named(name).name;
        if (need < 1) Fail("it needs {} of {}", need, product);
        // Two lines of one product would each be checked against the full stock: with 4 in stock,
        // two lines of 3 would both pass although 6 are needed.
        if (std::ranges::count(order.productNeeds, product, &DataItemOrder::name) > 0)
            Fail("it lists {} twice", product);
        order.productNeeds.push_back({product, need});
    }
    // Without lines, checkCompleteOrder would report the order as complete at once.
    if (order.productNeeds.empty()) Fail("it asks for nothing");
    return order;
}

bool OrderBook::FillUpTo(int count) {
    isLoaded_ = true;
    const bool isShort = OrderCount() < count;
    while (OrderCount() < count) dataOrders.push_back(DrawOrder(OrderCount()));
    return isShort;
}

void OrderBook::Replace(int slot) {
    dataOrders.at(static_cast<std::size_t>(slot)) = DrawOrder(slot);
    // Rebuilds every row, not just this slot's, so the rows match the book before it is saved.
    AddData();
    Save();
}

void OrderBook::TakeGoods(int slot) {
    // A copy, since each change of stock calls listeners.
    const DataOrder order = dataOrders.at(static_cast<std::size_t>(slot));
    // The stock is not compared with the need here; checkCompleteOrder answers that beforehand.
    for (const auto& [name, need] : order.productNeeds) products_.Named(name).AddTotal(-need);
}

std::vector<DataItemOrder> OrderBook::DrawLines(int lines, int maxNeed) const {
    std::vector<ProductData*> candidates = GetAllProductUnlockForOrder();
    std::vector<DataItemOrder> drawn;
    // Too few products make a shorter order: 9 lines asked for are cut to 6, and with 4 candidates
    // the loop ends after 4. With none, the result is empty.
    while (std::ssize(drawn) < std::min(lines, MaxLines) && !candidates.empty()) {
        ProductData* product = Random::Rules().Pick(candidates);
        // Removing the drawn product is what keeps the lines of an order different.
        std::erase(candidates, product);
        drawn.push_back({product->name, Random::Rules().Int(1, maxNeed + 1)});
    }
    return drawn;
}

void OrderBook::Describe(OrderRow& row, int slot) const {
    row.products_ = &products_;
    row.name = SlotName(slot);
    // The lines are copied, so a row keeps showing the old order until it is described again.
    row.productNeeds = dataOrders.at(static_cast<std::size_t>(slot)).productNeeds;
    row.coin = GetCoin(row.productNeeds);
    row.exp = GetExp(row.productNeeds);
}

// `value` picks the product field to add up, so coins and experience share one formula. Goods
// worth 80 with a premium of 0.5 pay 120.
int OrderBook::Reward(const std::vector<DataItemOrder>& lines, int ProductData::*value) const {
    int sum = 0;
    for (const auto& [name, need] : lines) sum = PlusProduct(sum, need, products_.Named(name).*value);
    const auto worth = static_cast<float>(sum);
    // The fraction is cut off once, after the premium is added to the whole sum, not line by line.
    return Truncated(worth + Premium() * worth);
}
