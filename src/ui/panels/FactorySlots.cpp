/*
 * Draws the slots from the factory's queue and turns drops, payments and video rewards into
 * events. A drop does not touch the queue here: it posts the recipe, and the slots redraw when
 * OnAddProductFactory arrives for the chosen factory. That redraw sets the state by which later
 * drops and speed-ups are accepted or refused.
 */
#include "ui/panels/FactorySlots.h"

#include "data/DataManager.h"
#include "data/PlayerPrefSave.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farm/production/FactoryQueue.h"
#include "farm/world/ObjFollow.h"
#include "framework/helpers/Util.h"
#include "services/ads/AdsManager.h"
#include "ui/panels/SpeedUpOffer.h"
#include "ui/shell/Payment.h"

namespace {

/// In diamonds.
constexpr int SlotPrice = 5;

// A null product hides the icon and leaves its old sprite in place.
void ShowIcon(Image& image, const ProductData* product) {
    image.Owner().SetActive(product != nullptr);
    if (product) image.sprite = product->icon;
}

}  // namespace

void FactorySlot::TriggerBegin(Collider& other) {
    ObjFollow* icon = ObjFollow::Of(other, ObjectMouseDown::Factory);
    if (!icon || !icon->productData || state_ == State::Locked) return;
    // The way here leads over the factory, which has just filled this slot: that must not queue the recipe twice.
    if (icon->isTrigger && state_ == State::Filled) return;
    // Marks this drag as having queued its recipe. From then on a filled slot ignores it, while an
    // empty one still takes it.
    icon->isTrigger = true;
    PostEvent(EventID::OnAddProductFactoryUi, icon->productData);
}

void MainProduct::Enabled() {
    Listen(EventID::OnAddProductFactory, &MainProduct::OnShowUIFactoryHandle);
    Listen(EventID::OnSendTimeFactory, &MainProduct::OnSendTimeFactoryHandle);
}

void MainProduct::OnShowUIFactoryHandle(const MessageFactory& message) {
    if (message.id != PlayerPrefSave::IDChoose()) return;
    key_ = std::to_string(message.id);
    const ProductData* product = FactoryQueue::At(message.id, 0);
    const bool isBusy = product != nullptr;
    state_ = isBusy ? State::Filled : State::Empty;

    ShowIcon(*imgIcon, product);
    ShowIcon(*imgIconSpeedUp, product);
    txtEmpty->Owner().SetActive(!isBusy);
    txtTime->Owner().SetActive(isBusy);
    txtX6FeedPet->SetActive(isBusy && product->tabName == TabName::FoodPet);
    secondsLeft_ = isBusy ? message.time : 0;
    // Has to follow the updates of state_ and secondsLeft_, since CanSpeedUp() reads both.
    btnTime->SetActive(CanSpeedUp());
    // diamond_ keeps its last price here, but an empty slot fails CanSpeedUp(), so no tap can
    // charge it.
    if (!isBusy) return;

    diamond_ = ShowSpeedUpOffer(message.time, *txtTime, *txtDiamond);
}

void MainProduct::OnSendTimeFactoryHandle(int seconds) {
    secondsLeft_ = seconds;
    // The price falls with the time left, and a tap pays the one shown.
    diamond_ = ShowSpeedUpOffer(seconds, *txtTime, *txtDiamond);
    btnTime->SetActive(CanSpeedUp());
}

void MainProduct::Btn_Diamond_Click() {
    // The order matters: diamonds are asked for only while a speed-up is possible, and the event
    // goes out only once they are paid.
    if (CanSpeedUp() && Payment::PayDiamonds(diamond_)) PostEvent(EventID::OnSpeedUp, MessagerCountDown{key_});
}

void MainProduct::Btn_SpeedUp_Click() {
    if (!CanSpeedUp()) return;
    // The key is copied because key_ changes if another factory is shown before the callback runs;
    // the reward stays with the factory it was asked for.
    AdsManager::ShowVideoAds([key = key_] {
        PostEvent(EventID::OnSpeedUp, MessagerCountDown{key});
        PostEvent(EventID::OnHideToggleSuggestion);
    });
}

void SmallProduct::Enabled() {
    Listen(EventID::OnAddProductFactory, &SmallProduct::FillData);
    Listen(EventID::OnSendTimeFactory, &SmallProduct::OnSendTimeFactoryHandle);
}

void SmallProduct::FillData(const MessageFactory& message) {
    if (message.id != PlayerPrefSave::IDChoose()) return;
    factory_ = message;
    // Place 0 is the product in production, so a capacity of 3 opens the slots with id 1 and 2 and
    // locks id 3.
    const bool isLocked = id >= FactoryQueue::Capacity(message.id);
    const ProductData* product = isLocked ? nullptr : FactoryQueue::At(message.id, id);
    state_ = isLocked ? State::Locked : product ? State::Filled : State::Empty;

    ShowIcon(*iconProduct, product);
    emptyText->Owner().SetActive(state_ == State::Empty);
    unlockBtn->SetActive(isLocked);
    txtDiamond->SetText(std::to_string(SlotPrice));
}

void SmallProduct::Unlock() {
    if (!Payment::PayDiamonds(SlotPrice)) return;
    FactoryQueue::AddSlot(factory_.id);
    // The time passed on is the latest one that OnSendTimeFactoryHandle() stored, not the one from
    // the last redraw.
    PostEvent(EventID::OnShowUIFactory, MessagerUiFactory{true, factory_.id, factory_.time});
}
