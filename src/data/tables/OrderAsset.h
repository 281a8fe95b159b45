/// The truck's orders: one for each customer, with one more customer at each farm level.
#pragma once

#include "data/tables/OrderBook.h"

struct GameConfig;

struct OrderData : OrderRow {
    bool isComplete() const { return GetFlag("isCompleteOrder" + name); }
    void SetIsComplete(bool value) { SetFlag("isCompleteOrder" + name, value); }
};

class OrderAsset final : public OrderTable<OrderData> {
public:
    OrderAsset(const ProductAsset& products, const GameConfig& config);

    float numCoin = 0.5f;
    float numExp = 0.5f;
    std::string data_name;
    /// The customer of each slot.
    std::vector<std::string> lisName;

    /// Reads the saved book, or draws one.
    void LoadOrder();
    /// Adds the orders of the slots that the farm level has opened.
    void LoadNewOrder();
    /// Takes the order's goods from the stock and draws the slot's next order.
    void PustOrder(std::string_view nameOrder);
    /// Draws the slot's next order.
    void ResetOrder(std::string_view nameOrder);
    DataOrder GetRandomOrder(std::string name) const;

private:
    void AddAllData() override;
    float Premium() const override;
    int SlotCount() const override { return static_cast<int>(lisName.size()); }
    std::string SlotName(int slot) const override { return lisName.at(static_cast<std::size_t>(slot)); }
    DataOrder DrawOrder(int slot) const override { return GetRandomOrder(SlotName(slot)); }

    int OpenSlotCount() const;
    int SlotOf(std::string_view nameOrder) const;

    const GameConfig& config_;
};
