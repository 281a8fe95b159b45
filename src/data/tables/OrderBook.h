/// What the truck's and the ship's order books share: a list of random orders, kept in the save as JSON.
#pragma once

#include "data/tables/ProductAsset.h"

/// One line of an order.
struct DataItemOrder {
    std::string name;
    int need = 0;

    std::string ToJson() const;
    bool operator==(const DataItemOrder&) const = default;
};

/// An order as it is saved.
struct DataOrder {
    static constexpr std::string_view ListKey = "Items";
    static DataOrder FromJson(const Json& json);

    std::string name;
    std::vector<DataItemOrder> productNeeds;

    std::string ToJson() const;
    bool operator==(const DataOrder&) const = default;
};

using ListDataOrder = ListData<DataOrder>;
// The ship's book has the same shape.
using DataItemOrderHarbor = DataItemOrder;
using DataOrderHarbor = DataOrder;

/// A row stands for its slot: once the order is filled or deleted, the same row shows the next one. Read the rewards
/// before that, or copy the row.
struct OrderRow : SaveData {
    /// Whether the stock covers every line.
    bool checkCompleteOrder() const;

    int coin = 0;
    int exp = 0;
    std::vector<DataItemOrder> productNeeds;

protected:
    friend class OrderBook;

    const ProductAsset* products_ = nullptr;
};

class OrderBook {
public:
    static constexpr int MaxLines = 6;

    const std::string KEY_ORDER;
    std::vector<DataOrder> dataOrders;

    /// The unlocked crops, fruit, food and garments.
    std::vector<ProductData*> GetAllProductUnlockForOrder() const;
    int GetCoin(const std::vector<DataItemOrder>& lines) const { return Reward(lines, &ProductData::cell); }
    int GetExp(const std::vector<DataItemOrder>& lines) const { return Reward(lines, &ProductData::exp); }

    /// Does nothing before the book has been loaded, so that an empty book never replaces a saved one.
    void Save() const;

protected:
    OrderBook(const ProductAsset& products, std::string key, std::string saveMessage);
    ~OrderBook() = default;

    /// What is paid on top of the goods' value, as a fraction of it.
    virtual float Premium() const = 0;
    virtual int SlotCount() const = 0;
    virtual std::string SlotName(int slot) const = 0;
    virtual DataOrder DrawOrder(int slot) const = 0;
    /// Builds the rows from the book.
    virtual void AddData() = 0;

    void Unload();
    /// Reads the saved book, drawing anew whatever order of it is unusable. False when there is no book to read.
    bool ReadSaved();
    /// Appends orders until the book holds `count`. Answers whether any were needed.
    bool FillUpTo(int count);
    void Replace(int slot);
    /// Takes the order's goods from the stock.
    void TakeGoods(int slot);
    /// Up to `lines` different products, each needed 1 to `maxNeed` times.
    std::vector<DataItemOrder> DrawLines(int lines, int maxNeed) const;
    /// Gives `row` the name, lines and rewards of the order in `slot`.
    void Describe(OrderRow& row, int slot) const;
    int OrderCount() const { return static_cast<int>(dataOrders.size()); }

private:
    /// `saved` as the order of `slot`. Throws when it could not be shown or filled.
    DataOrder Checked(const DataOrder& saved, int slot) const;
    int Reward(const std::vector<DataItemOrder>& lines, int ProductData::*value) const;

    const ProductAsset& products_;
    std::string saveMessage_;
    bool isLoaded_ = false;
};

/// A book, and the table that has a row for each of its orders.
template <class Row>
class OrderTable : public BaseAsset<Row>, public OrderBook {
protected:
    using OrderBook::OrderBook;

    void AddAllData() override {
        this->list.clear();
        Unload();
    }

    void AddData() final {
        this->list.clear();
        for (int slot = 0; slot < OrderCount(); ++slot) {
            TryRecord("OrderAsset: ", slot, [&] {
                Row row = this->NewRow();
                Describe(row, slot);
                this->Add(std::move(row));
            });
        }
    }
};
