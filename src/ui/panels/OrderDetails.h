/// What the order board's panel and the harbor's share: an order's reward, and the goods that it needs.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class Image;
class Label;
struct DataItemOrder;
struct OrderRow;
struct ProductData;

/// One good of an order, with its stock and its need.
class ItemNeedOrder : public Component {
public:
    Handle<Image> icon;
    Handle<Label> txtCount;
    Handle<Object> tick;
    /// Of the count, when the stock falls short and when it does not.
    Color colorNot;
    Color color;

    void FillData(const DataItemOrder& dataItemOrder);
    /// Takes the need from the stock.
    void MinusPoints();

private:
    ProductData* data_ = nullptr;
    int need_ = 0;
};

struct OrderReward {
    Handle<Label> txtCoin;
    Handle<Label> txtExp;

    void Show(const OrderRow& order) const;
};

/// The selected order.
struct OrderDetails {
    OrderReward reward;
    Template itemNeed;
    Handle<Object> contentItemNeed;
    /// Greys out the send button while the stock falls short.
    Handle<Object> btnFaild;

    void Show(const OrderRow& order) const;
};

/// Whether the stock covers the order. The player is told when it does not.
bool CheckOrderIsComplete(const OrderRow& order);
