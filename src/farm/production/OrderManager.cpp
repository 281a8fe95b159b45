/*
 * Keeps the board's notes in step with the order book. The first frame and each level-up unlock
 * products, draw new orders and redraw the notes; `OnLoadUiOrderMap` asks for the redraw alone.
 * Separately, `OnUpdateBonus` advances a saved counter that pays out nails and starts again.
 */
#include "farm/production/OrderManager.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "data/Tutorial.h"
#include "engine/render/SpriteRenderer.h"
#include "farm/production/BonusMaterial.h"
#include "farm/world/CameraCue.h"
#include "farm/world/Tap.h"
#include "framework/helpers/Saturating.h"
#include "services/analytics/AnalyticsManager.h"

void OrderManager::Enabled() {
    Listen(EventID::OnLevelUp, &OrderManager::OpenNewSlots);
    Listen(EventID::OnLoadUiOrderMap, &OrderManager::LoadViewOrder, DispatcherType::Late);
    Listen(EventID::OnViewCamTutorial, &OrderManager::OnViewCamTutorialHandle, DispatcherType::Late);
    Listen(EventID::OnUpdateBonus, &OrderManager::OnUpdateBonusHandle, DispatcherType::Late);
}

void OrderManager::OpenNewSlots() {
    // The top bar may not have unlocked the level's products yet.
    DataManager::ProductAsset()->LoadItemUnlockProduct();
    // Comes after the unlocking, so that new orders can draw on the level's products, and before
    // the redraw, which reads the book.
    DataManager::OrderAsset()->LoadNewOrder();
    LoadViewOrder();
}

void OrderManager::LoadViewOrder() {
    int slot = 0;
    for (SpriteRenderer* note : orderViews) {
        // The note's place in `orderViews` is its slot in the book. A slot without an order hides
        // its note.
        const OrderData* order = DataManager::OrderAsset()->At(slot++);
        note->Owner().SetActive(order != nullptr);
        if (order) note->sprite = order->checkCompleteOrder() ? spComplete : spNone;
    }
}

void OrderManager::OnUpdateBonusHandle() {
    const int sent = SaturatingAdd(PlayerPrefSave::bonusOrder(), 1);
    // With a goal of 5, a stored 4 becomes 5, earns the nails and is saved as 0; a stored 3 is
    // saved as 4.
    const bool isEarned = sent >= DataManager::GameConfig()->GetCountBonusOder();
    PlayerPrefSave::SetBonusOrder(isEarned ? 0 : sent);
    if (!isEarned) return;

    const ProductData& nails = BonusMaterial::Give(ProductName::Nails, Owner().Position());
    AnalyticsManager::LogEvent(
        "Bonus_Send_order",
        {{"level", PlayerPrefSave::Level()}, {"name_material", nails.name}, {"item_total", nails.total()}});
}

void OrderManager::OnViewCamTutorialHandle() {
    constexpr int WatchTruckSubStep = 4;
    constexpr Vec2 TruckRaise{0, 0.5f};
    if (!Tutorial::IsAt(TutorialStep::SendOrder)) return;
    // At this one sub-step the camera holds on the truck; at the others of `SendOrder` it holds on
    // the board.
    const bool showsTruck = Tutorial::SubStep() == WatchTruckSubStep;
    CameraCue::HoldOn(showsTruck ? car->Position() + TruckRaise : Owner().Position() + TapRaise);
}
