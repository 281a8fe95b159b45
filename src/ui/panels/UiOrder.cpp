/*
 * The board and its rows talk through events. A row's click posts its order; the board stores it
 * as the selection and shows its details, while each row compares names to highlight itself or
 * not. The row of order 0 posts that click as it is filled, so opening the board selects it. Send
 * and delete act on the selection, and a delete makes the matching row refill and select itself.
 */
#include "ui/panels/UiOrder.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/pool/ObjectPool.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// The sub-steps of the tutorial's order.
constexpr int OpenBoard = 0;
constexpr int PickOrder = 1;
constexpr int PressSend = 2;

}  // namespace

void ItemOrder::Enabled() {
    Listen(EventID::OnItemOrderClick, &ItemOrder::OnItemOrderClickHandle, DispatcherType::Late);
    Listen(EventID::OnResetOrder, &ItemOrder::OnResetOrderHandle, DispatcherType::Late);
}

void ItemOrder::FillData(OrderData& orderNeed) {
    orderNeed_ = &orderNeed;
    // The floor is written into the order itself, not just shown: a reward of 0 coins becomes 1
    // from here on.
    orderNeed.coin = std::max(orderNeed.coin, 1);
    reward.Show(orderNeed);
    tick->SetActive(orderNeed.checkCompleteOrder());
    // A row from the pool may still be highlighted from its last use.
    anim->SetBool("click", false);
    if (orderNeed.index == 0) On_Item_Click();
}

void ItemOrder::On_Item_Click() { PostEvent(EventID::OnItemOrderClick, orderNeed_); }

void ItemOrder::OnItemOrderClickHandle(const OrderData& selected) {
    anim->SetBool("click", selected.name == orderNeed_->name);
}

void ItemOrder::OnResetOrderHandle(const OrderData& replaced) {
    // The message is a copy of the deleted order, so the row is matched by name and then refilled
    // through its own pointer.
    if (replaced.name != orderNeed_->name) return;
    FillData(*orderNeed_);
    On_Item_Click();
}

void UiOrder::Enabled() { Listen(EventID::OnItemOrderClick, &UiOrder::OnItemOrderClickHandle); }

void UiOrder::Show() {
    Panel::Show();
    // The goods are lent before the rows are filled, since `FillData` sets each tick from the
    // stock of that moment.
    if (Tutorial::IsAt(TutorialStep::SendOrder)) LendFirstOrder();
    ObjectPool::CreatePool(itemOrder);
    ObjectPool::RecycleChild(*contentOrder);
    for (OrderData* order : DataManager::OrderAsset()->list) {
        ObjectPool::Spawn<ItemOrder>(itemOrder, contentOrder).FillData(*order);
    }
    LoadFillBonus();

    // Only now, or the first order's selecting itself would count as the player's.
    Tutorial::Advance(TutorialStep::SendOrder, OpenBoard, PickOrder);
    if (Tutorial::IsRunning()) AnalyticsManager::LogEvent("show_order", AnalyticsManager::LevelAndTime());
}

void UiOrder::LendFirstOrder() {
    const bool isFirstTime = Tutorial::ClaimGift();
    for (const auto& [name, need] : DataManager::OrderAsset()->list.at(0)->productNeeds) {
        ProductData& product = DataManager::ProductAsset()->Named(name);
        product.AddTotal(Tutorial::Gift(need, product.total(), isFirstTime));
    }
}

void UiOrder::LoadFillBonus() {
    constexpr float FillSeconds = 0.2f;
    const int sent = PlayerPrefSave::bonusOrder();
    const int goal = DataManager::GameConfig()->GetCountBonusOder();
    txtBonus->SetText(fmt::format("{} {}/{}", Translate("Bonus"), sent, goal));
    Tweens::Kill(*fillBonus);
    // 3 sent of 10 fills 0.3 of the bar, and more than the goal stays at full. A goal of 0 counts
    // as 1 here, which avoids a division by zero.
    UiTweens::Fill(*fillBonus, Clamp01(static_cast<float>(sent) / static_cast<float>(std::max(goal, 1))), FillSeconds);
}

void UiOrder::OnItemOrderClickHandle(OrderData& order) {
    orderView_ = &order;
    txtNameOrder->SetText(Translate(order.name));
    details.Show(order);
    // Only order 0 moves the lesson on, as it is the one whose goods were lent.
    if (order.index == 0) Tutorial::Advance(TutorialStep::SendOrder, PickOrder, PressSend);
}

void UiOrder::Btn_Close_Click() {
    // During the tutorial both closing and deleting are refused, so sending is the button that
    // leaves the board.
    if (!Tutorial::IsRunning()) Hide();
}

void UiOrder::Btn_Send_Click() {
    // Opening the board already sets `orderView_`, so the second test is what makes the player
    // pick an order before sending in the tutorial.
    if (!orderView_ || Tutorial::IsAt(TutorialStep::SendOrder, PickOrder)) return;
    if (!CheckOrderIsComplete(*orderView_)) return;
    PostEvent(EventID::CarStart, orderView_);
    LoadFillBonus();
    AnalyticsManager::LogEvent("Send_order_Click", AnalyticsManager::LevelAndTime());
    Hide();
}

void UiOrder::Btn_DeleteOrder_Click() {
    if (!orderView_ || Tutorial::IsRunning()) return;
    // Copied before the reset, so that listeners get the deleted order and not its replacement.
    const OrderData deleted = *orderView_;
    DataManager::OrderAsset()->ResetOrder(deleted.name);
    PostEvent(EventID::OnResetOrder, deleted);
    PostEvent(EventID::OnLoadUiOrderMap);
    AnalyticsManager::LogEvent("DeleteOrder_Click", AnalyticsManager::LevelAndTime());
}
