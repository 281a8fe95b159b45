/*
 * Draws an order's reward and one pooled line for each good that it needs, set against the stock
 * of the product found by name. The stock is read only at the time of filling, so a later change
 * needs another `Show`.
 */
#include "ui/panels/OrderDetails.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Util.h"
#include "framework/pool/ObjectPool.h"
#include "ui/shell/UIToast.h"

void ItemNeedOrder::FillData(const DataItemOrder& dataItemOrder) {
    data_ = &DataManager::ProductAsset()->Named(dataItemOrder.name);
    need_ = dataItemOrder.need;
    const bool isNough = data_->total() >= need_;
    icon->sprite = data_->icon;
    txtCount->SetText(fmt::format("{}/{}", data_->total(), need_));
    txtCount->color = isNough ? color : colorNot;
    tick->SetActive(isNough);
}

// Uses the product and need noted by `FillData`, which must have run before.
void ItemNeedOrder::MinusPoints() { data_->AddTotal(-need_); }

void OrderReward::Show(const OrderRow& order) const {
    txtCoin->SetText(Util::Convert(static_cast<double>(order.coin)));
    txtExp->SetText(Util::Convert(static_cast<double>(order.exp)));
}

void OrderDetails::Show(const OrderRow& order) const {
    reward.Show(order);
    ObjectPool::CreatePool(itemNeed);
    // The lines of the order shown before go back to the pool first; otherwise they would stay in
    // the list beside the new ones.
    ObjectPool::RecycleChild(*contentItemNeed);
    for (const DataItemOrder& line : order.productNeeds) {
        ObjectPool::Spawn<ItemNeedOrder>(itemNeed, contentItemNeed).FillData(line);
    }
    btnFaild->SetActive(!order.checkCompleteOrder());
}

bool CheckOrderIsComplete(const OrderRow& order) {
    if (order.checkCompleteOrder()) return true;
    UIToast::Show("Please complete the order!");
    return false;
}
