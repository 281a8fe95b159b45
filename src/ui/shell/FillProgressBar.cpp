/*
 * Draws a store's bar on the scale of its capacity after the next upgrade. UpdateFillBar sets the
 * texts and starts two tweens under this component's id, one for the capacity and one for the
 * stock.
 */
#include "ui/shell/FillProgressBar.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float FillSeconds = 0.2f;

// A whole of zero gives 0 instead of a division by zero.
float Share(float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 0; }

}  // namespace

float FillProgressBar::CapacityShare(ObjectMouseDown store) {
    const auto capacity = static_cast<float>(PlayerPrefSave::GetMaxStore(store));
    return Share(capacity, capacity + static_cast<float>(DataManager::GameConfig()->GetStoreUpgrade(store)));
}

void FillProgressBar::UpdateFillBar(ObjectMouseDown store) {
    const int stock = DataManager::ProductAsset()->GetTotal(store);
    const int capacity = PlayerPrefSave::GetMaxStore(store);
    txtCount->SetText(fmt::format("{}/{}", stock, capacity));
    txtCountUpgrade->SetText(fmt::format("+{}", DataManager::GameConfig()->GetStoreUpgrade(store)));

    const float tempFill = CapacityShare(store);
    // Both tweens carry this id, so a second call replaces those still running.
    Tweens::Kill(*this);
    Tweens::Value(*this, imgFill->fillAmount, tempFill, FillSeconds, [this](float amount) { SetFill(amount); });
    // With 30 of 50 in stock and an upgrade of 50, the capacity fills 0.5 and the stock 0.5 * 0.6
    // = 0.3.
    UiTweens::Fill(*imgStock, tempFill * Share(static_cast<float>(stock), static_cast<float>(capacity)), FillSeconds)
        .SetId(*this);
}

void FillProgressBar::SetFill(float amount) {
    imgFill->fillAmount = amount;
    for (UiRect* marker : {objMax, objUpgrade})
        marker->SetAnchors({amount, marker->AnchorMin().y}, {amount, marker->AnchorMax().y});
}
