/// The ship's orders. The harbor loads this book; until then it is empty.
#pragma once

#include "data/tables/OrderBook.h"

struct OrderHarborData : OrderRow {
    /// The seconds of the ship's voyage.
    int timeSend() const;
    /// The icon of one of the goods, the same one for as long as the order stays.
    Sprite spIcon() const;
    bool isComplete() const { return GetFlag("isCompleteOrderHarbor" + name); }
    void SetIsComplete(bool value) { SetFlag("isCompleteOrderHarbor" + name, value); }
};

class OrderHarborAsset final : public OrderTable<OrderHarborData> {
public:
    static constexpr const char* KEY_NAME_ORDER = "OrderHarbor";

    explicit OrderHarborAsset(const ProductAsset& products);

    /// What the ship pays on top of the goods' value.
    float mutilOrder = 1;
    int maxOrderHarbor = 9;
    int minItemNeed = 3;
    // An order stays below these two.
    int maxItemNeed = 6;
    int maxCountNeed = 6;

    /// Reads the saved book, or draws one.
    void LoadOrder();
    /// Draws a whole new book.
    void CreatOrder();
    /// Takes the order's goods from the stock and draws the slot's next order.
    void PustOrder(const OrderHarborData& row);
    /// Draws the slot's next order.
    void ResetOrder(int index) { Replace(index); }
    /// None when the book has no such slot.
    OrderHarborData* GetOrder(int index) const { return At(index); }
    DataOrderHarbor GetRandomOrder(int index) const;

private:
    float Premium() const override { return mutilOrder; }
    int SlotCount() const override { return maxOrderHarbor; }
    std::string SlotName(int slot) const override { return KEY_NAME_ORDER + std::to_string(slot); }
    DataOrder DrawOrder(int slot) const override { return GetRandomOrder(slot); }

    void DrawBook();
};
