/*
 * Both `Show` overloads choose the picture and the name, and then `Open` stores the key and the
 * whole duration. Progress messages with that key go through `ShowTime`, which renews the time,
 * the price and the bar together. Either way of paying ends in `Finish`, which posts the key and
 * closes the panel.
 */
#include "ui/panels/UiCountDown.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/panels/SpeedUpOffer.h"
#include "ui/shell/Payment.h"

void UiCountDown::Show(std::string key, const ProductData* data, int timecount, std::string_view nameCage) {
    const ShopData* animal =
        data->tabName == TabName::Pet ? DataManager::ShopAsset()->GetAnimalsByProduct(nameCage) : nullptr;
    icon->sprite = animal ? animal->spIcon : data->icon;
    txtName->SetText(data->GetName());
    nameProduct_ = data->name;
    Open(std::move(key), data->time, timecount);
}

void UiCountDown::Show(std::string_view name, std::string key, int timecount) {
    icon->sprite = spGoldMine;
    txtName->SetText(name);
    nameProduct_ = name;
    Open(std::move(key), DataManager::GameConfig()->timeGoldMine, timecount);
}

void UiCountDown::Hide() {
    PostEvent(EventID::OnZoomCamera, false);
    Panel::Hide();
}

void UiCountDown::Btn_SpeedUp_Click() {
    if (!Payment::PayDiamonds(diamond_)) return;
    Finish();
    Tutorial::Advance(TutorialStep::TendChicken, 4, 5);
}

void UiCountDown::Btn_AdsSpeedUp_Click() {
    // Name and time are copied at the press, because messages can change the members while the
    // video runs.
    const auto logFailure = [name = nameProduct_, timeLife = timeLife_] {
        AnalyticsManager::LogEvent("ads_SpeedUp_crops_fail", {{"name_product", name}, {"timeLife", timeLife}});
    };
    AdsManager::ShowVideoAds(WhileAlive([this] { Finish(); }), {}, logFailure);
}

void UiCountDown::OnUpdateProgressHandle(const MessagerCountDown& message) {
    constexpr int LastShownSecond = 2;
    if (message.keyId != key_) return;
    ShowTime(message.timeLife);
    // Closes with 1 second left, or at 0 if that message is missed. The `IsOpen` test keeps later
    // messages from posting the zoom event again.
    if (message.timeLife < LastShownSecond && IsOpen()) Hide();
}

void UiCountDown::Open(std::string key, int time, int timecount) {
    key_ = std::move(key);
    time_ = time;
    Panel::Show();
    ShowTime(timecount);
}

void UiCountDown::ShowTime(int secondsLeft) {
    constexpr float FillSeconds = 0.1f;
    timeLife_ = secondsLeft;
    diamond_ = ShowSpeedUpOffer(secondsLeft, *txtTime, *txtDiamond);
    // With 30 of 120 seconds left the share is 0.25 and the bar fills to 0.75. A duration of 0
    // gives a full bar instead of a division by zero.
    const float shareLeft = time_ > 0 ? static_cast<float>(secondsLeft) / static_cast<float>(time_) : 0;
    UiTweens::Fill(*fill, Clamp01(1 - shareLeft), FillSeconds);
}

void UiCountDown::Finish() {
    PostEvent(EventID::OnSpeedUp, MessagerCountDown{.keyId = key_});
    Hide();
}
