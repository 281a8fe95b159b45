/*
 * The panel turns on one selected slot: a slot's click stores it and shows either its order or its
 * cool-down, and the send and delete buttons act on it. The ship's own wait is separate and
 * arrives through `OnUpdateTimeHarbor`. Both prices are kept as they are shown, so that the
 * speed-up buttons charge the sum the player sees.
 */
#include "ui/panels/UiHarbor.h"

#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "farm/production/HarborManager.h"
#include "framework/helpers/Util.h"
#include "ui/panels/ItemOrderHarbor.h"
#include "ui/panels/SpeedUpOffer.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/Payment.h"

namespace {

constexpr std::string_view ShortOfDiamonds = "Not enough diamond!";

}  // namespace

void UiHarbor::Enabled() {
    Listen(EventID::OnItemOrderHarborClick, &UiHarbor::OnItemOrderHarborClickHandle);
    Listen(EventID::OnUpdateTimeHarbor, &UiHarbor::ShowShipTime);
}

void UiHarbor::Show() {
    HarborManager::Instance->Prepare();
    // Not before the animation starts: a hide that is still running would stop the slots' countdowns.
    uIAnimation->Show(WhileAlive([this] { FillSlots(); }), {}, false);
    ShowShipTime(HarborManager::timeLife());
}

void UiHarbor::FillSlots() {
    for (OrderHarborData* order : DataManager::OrderHarborAsset()->list) {
        // Slots are created once and reused on later shows, so `ticked` is connected once for
        // each. With 3 children, an order of index 3 creates the fourth; new indices must
        // therefore come in rising order without gaps.
        if (order->index == contentOrder->ChildCount()) {
            orderHarbor.Create(contentOrder).Get<ItemOrderHarbor>().ticked.Connect(this, &UiHarbor::ShowCoolDown);
        }
        contentOrder->Child(order->index).Get<ItemOrderHarbor>().FillData(*order);
    }
}

void UiHarbor::ShowShipTime(int seconds) {
    objTimeSend->SetActive(seconds > 0);
    diamondSend_ = ShowSpeedUpOffer(seconds, *txtTime, *txtDiamond);
}

void UiHarbor::ShowCoolDown() {
    // Every slot's tick leads here, even before one is selected. Whichever slot ticked, the
    // selected one is shown.
    if (!itemOrderHarbor_) return;
    const int seconds = itemOrderHarbor_->timeCount();
    objDelete->SetActive(seconds > 0);
    objActive->SetActive(seconds == 0);
    diamondDelete_ = ShowSpeedUpOffer(seconds, *txtTimeDelete, *txtDiamondDelete);
}

void UiHarbor::OnItemOrderHarborClickHandle(ItemOrderHarbor& slot) {
    itemOrderHarbor_ = slot;
    ShowCoolDown();
    if (slot.timeCount() > 0) return;
    details.Show(slot.order());
    txtTimeSend->SetText(Util::ConvertTime(slot.order().timeSend()));
}

void UiHarbor::Btn_Send_Click() {
    if (!itemOrderHarbor_) return;
    if (!GameShell::IsTest() && !CheckOrderIsComplete(itemOrderHarbor_->order())) return;
    PostEvent(EventID::OnShipStar, itemOrderHarbor_->order());
    Hide();
}

void UiHarbor::Btn_DeleteOrder_Click() {
    if (!itemOrderHarbor_) return;
    // A copy, so that the event carries the order as it was before the reset.
    const OrderHarborData deleted = itemOrderHarbor_->order();
    DataManager::OrderHarborAsset()->ResetOrder(deleted.index);
    PostEvent(EventID::OnResetOrderHarbor, deleted);
}

void UiHarbor::Btn_SpeedUp_Click() {
    // The time is tested before the payment, so no diamonds are taken once the ship's wait is
    // over.
    if (HarborManager::timeLife() == 0 || !Payment::PayDiamonds(diamondSend_, ShortOfDiamonds)) return;
    PostEvent(EventID::OnSpeedUpHarbor);
    Hide();
}

void UiHarbor::Btn_SpeedUpDelete_Click() {
    if (itemOrderHarbor_->timeCount() == 0 || !Payment::PayDiamonds(diamondDelete_, ShortOfDiamonds)) return;
    PostEvent(EventID::OnSpeedUpDeledeHarbor, itemOrderHarbor_);
}
