/*
 * Binds a slot to an order and runs its cool-down from two stored values per order id: the seconds
 * left, and the moment at which they were written. `CountDown` subtracts the time gone by at each
 * step and writes both again, so time spent closed is caught up at its first step. Selection
 * travels as `OnItemOrderHarborClick`, which every enabled slot hears, lighting itself if it is
 * the sender and dimming itself if not.
 */
#include "ui/panels/ItemOrderHarbor.h"

#include "data/DataManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Stamp.h"
#include "framework/helpers/Util.h"

namespace {

std::string TimeCountKey(const OrderHarborData& order) { return "timeCount_harbor" + order.id; }

/// The moment at which the count was stored.
std::string TimeOutKey(const OrderHarborData& order) { return "timeOut_harbor" + order.id; }

/// The harbor's very first order can be sent at once.
void GiveMissingGoods(const OrderHarborData& order) {
    for (const auto& [name, need] : order.productNeeds) {
        ProductData& product = DataManager::ProductAsset()->Named(name);
        // Raises the stock to the need but never lowers it: for a need of 5, a stock of 2 becomes
        // 5 and a stock of 8 stays 8.
        if (product.total() < need) product.SetTotal(need);
    }
}

}  // namespace

void ItemOrderHarbor::Enabled() {
    Listen(EventID::OnItemOrderHarborClick, &ItemOrderHarbor::OnItemOrderHarborClickHandle);
    Listen(EventID::OnResetOrderHarbor, &ItemOrderHarbor::OnResetOrderHarborHandle, DispatcherType::Late);
    Listen(EventID::OnSpeedUpDeledeHarbor, &ItemOrderHarbor::OnSpeedUpDeledeHarborHandle, DispatcherType::Late);
}

void ItemOrderHarbor::FillData(OrderHarborData& order) {
    order_ = &order;
    if (order.index == 0 && PlayerPrefSave::IsNewHarbor()) {
        // Cleared as the goods are given, so later fills of the first slot give nothing.
        PlayerPrefSave::SetIsNewHarbor(false);
        GiveMissingGoods(order);
    }
    icon->sprite = order.spIcon();
    reward.Show(order);
    objTick->SetActive(order.checkCompleteOrder());
    ShowCoolDown();

    // Dimmed first, then selected again through the event if this is the remembered slot, so a
    // refill keeps the player's choice.
    SelectOrder(false);
    if (order.index == Util::IndexOrderHarbor) Item_Click();
    if (timeCount() > 0) StartCountdown();
}

void ItemOrderHarbor::Item_Click() {
    Util::IndexOrderHarbor = order_->index;
    PostEvent(EventID::OnItemOrderHarborClick, this);
}

void ItemOrderHarbor::SelectOrder(bool isSelect) { bgItem->sprite = isSelect ? spSelect : spActive; }

int ItemOrderHarbor::timeCount() const { return std::max(Prefs::GetInt(TimeCountKey(*order_)), 0); }

// Count and stamp are always stored together, so a run may end at any moment.
void ItemOrderHarbor::SetTimeCount(int seconds) {
    Prefs::SetInt(TimeCountKey(*order_), std::max(seconds, 0));
    Stamp::Write(TimeOutKey(*order_));
}

void ItemOrderHarbor::StartCountdown() {
    // A slot may be filled again in the middle of a count. Without this stop, two routines would
    // tick it side by side.
    StopTask(countDown_);
    countDown_ = StartRoutine(CountDown());
}

Routine ItemOrderHarbor::CountDown() {
    while (true) {
        // With 30 stored and 12 seconds since the stamp, 18 is stored under a fresh stamp, so the
        // next step subtracts only the time since this one.
        SetTimeCount(timeCount() - Stamp::SecondsSince(TimeOutKey(*order_)));
        ShowCoolDown();
        if (timeCount() == 0) break;
        ticked();
        co_await Seconds(1);
    }
    // Also reached at once when the count is already 0, as after a speed-up, so the slot is
    // selected then too.
    Item_Click();
}

void ItemOrderHarbor::ShowCoolDown() {
    const int seconds = timeCount();
    objTime->SetActive(seconds > 0);
    objActive->SetActive(seconds == 0);
    txtTime->SetText(Util::ConvertTime(seconds));
}

void ItemOrderHarbor::OnResetOrderHarborHandle(const OrderHarborData& replaced) {
    if (replaced.name != order_->name) return;
    // Stored before `FillData`, which starts the countdown only if it reads a count above 0.
    SetTimeCount(DataManager::GameConfig()->timeDeleteOrderHarbor);
    FillData(*DataManager::OrderHarborAsset()->GetOrder(replaced.index));
    Item_Click();
}

void ItemOrderHarbor::OnSpeedUpDeledeHarborHandle(const ItemOrderHarbor& slot) {
    if (&slot != this) return;
    SetTimeCount(0);
    StartCountdown();
}
