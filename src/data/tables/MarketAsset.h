/// The market's slots: those that offer goods, and those in which the player sells. What a slot holds is in the save.
#pragma once

#include "data/tables/BaseAsset.h"

class ProductAsset;
struct ProductData;

struct DataMarket : SaveData {
    static constexpr const char* Buy = "buy";
    static constexpr const char* Sale = "Sale";
    /// Slots below this index are always open.
    static constexpr int FreeSlots = 3;

    /// Empty for an empty slot.
    std::string nameProduct() const;
    void SetNameProduct(std::string value);
    int countProduct() const;
    void SetCountProduct(int value);
    bool unlocked() const;
    void SetUnlocked(bool value);
    bool isSold() const { return GetFlag(Key("isSoldMarket")); }
    void SetIsSold(bool value) { SetFlag(Key("isSoldMarket"), value); }

    /// `Buy` or `Sale`.
    std::string type;
    /// The diamonds that open the slot.
    int gem = 0;

private:
    std::string Key(const char* prefix) const { return prefix + type + id; }
};

/// The base's `list` stays empty.
class MarketAsset : public BaseAsset<DataMarket> {
public:
    explicit MarketAsset(const ProductAsset& products) : products_(products) {}

    Rows listBuy;
    Rows listSell;
    std::string data_json_Buy;
    std::string data_json_Cell;
    ListDataMarket lisJson_Buy;
    ListDataMarket lisJson_Cell;

    /// Refills every buy slot, with different products as far as they go.
    void LoadNewProductBuy();
    /// Refills the buy slot that has this slot's id.
    void NewDataMarket(const DataMarket& dataMarket);

private:
    void AddAllData() override;
    void AddData(const ListDataMarket& records, const char* type);
    std::vector<ProductData*> Candidates() const;

    const ProductAsset& products_;
};
