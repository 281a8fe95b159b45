/*
 * Builds the market's slots from two JSON tables and fills the buy slots with random unlocked
 * products. A slot's product, count, sold flag and unlocking live in the preferences, so they
 * outlast a rebuild of the rows. Both refills work on listBuy, which is empty until AddAllData has
 * run.
 */
#include "data/tables/MarketAsset.h"

#include "data/tables/ProductAsset.h"
#include "engine/store/Prefs.h"

namespace {

constexpr int LargestOffer = 5;

void Offer(DataMarket& slot, const ProductData& product) {
    slot.SetNameProduct(product.name);
    slot.description = product.name;
    // The upper bound is left out, hence the + 1: a count is 1 to 5.
    slot.SetCountProduct(Random::Rules().Int(1, LargestOffer + 1));
    slot.SetIsSold(false);
}

}  // namespace

// The key joins prefix, type and id: buy slot 4 uses "nameProductMarketbuy4". The type keeps it
// apart from sale slot 4, and changing any part loses touch with what is saved.
std::string DataMarket::nameProduct() const { return Prefs::GetString(Key("nameProductMarket")); }

void DataMarket::SetNameProduct(std::string value) { Prefs::SetString(Key("nameProductMarket"), std::move(value)); }

int DataMarket::countProduct() const { return Prefs::GetInt(Key("countProductMarket")); }

void DataMarket::SetCountProduct(int value) { Prefs::SetInt(Key("countProductMarket"), value); }

bool DataMarket::unlocked() const { return index < FreeSlots || Prefs::GetInt(Key("unlockedMarket")) == 1; }

void DataMarket::SetUnlocked(bool value) {
    // The field serves the base table's filters, while unlocked() reads the preference, so both
    // are set.
    isUnlocked = value;
    Prefs::SetInt(Key("unlockedMarket"), value ? 1 : 0);
}

void MarketAsset::LoadNewProductBuy() {
    Log::Info("=> LoadNewProductBuy");
    const std::vector<ProductData*> reserve = Candidates();
    std::vector<ProductData*> unused = reserve;
    for (DataMarket* slot : listBuy) {
        // Products repeat only once each has been used: with two candidates, the third slot draws
        // from the whole reserve again.
        ProductData* product = Random::Rules().Pick(unused.empty() ? reserve : unused);
        std::erase(unused, product);
        Offer(*slot, *product);
    }
}

void MarketAsset::NewDataMarket(const DataMarket& dataMarket) {
    const auto found = std::ranges::find(listBuy, dataMarket.id, &DataMarket::id);
    // Draws from all candidates, so the product may be one that another slot already offers.
    if (found != listBuy.end()) Offer(**found, *Random::Rules().Pick(Candidates()));
}

void MarketAsset::AddAllData() {
    list.clear();
    listBuy.clear();
    listSell.clear();
    lisJson_Buy = ListDataMarket(Json::Parse(data_json_Buy, "tables/market_buy.json"));
    lisJson_Cell = ListDataMarket(Json::Parse(data_json_Cell, "tables/market_sale.json"));
    // Both tables go through `list` before it is emptied. Add picks the storage place by the
    // list's size, so emptying it in between would write the sale rows over the buy rows.
    AddData(lisJson_Buy, DataMarket::Buy);
    AddData(lisJson_Cell, DataMarket::Sale);
    for (DataMarket* slot : std::exchange(list, {}))
        (slot->type == DataMarket::Buy ? listBuy : listSell).push_back(slot);
    for (DataMarket* slot : listBuy) slot->SetUnlocked(true);
}

void MarketAsset::AddData(const ListDataMarket& records, const char* type) {
    records.ForEach(RecordErrorPrefix, [&](const MarketData& record, int) {
        DataMarket slot = NewRow(UnlockType::Gold);
        // The record's id replaces the position from NewRow, so it decides both the save keys and
        // which slots fall below FreeSlots.
        slot.index = record.id;
        slot.id = std::to_string(slot.index);
        slot.name = "slot" + slot.id;
        slot.type = type;
        slot.gem = record.gem;
        Add(std::move(slot));
    });
}

std::vector<ProductData*> MarketAsset::Candidates() const {
    return products_.Where(
        [](ProductData& product) { return product.tabName != TabName::Material && product.unlocked(); });
}
