/*
 * Answers effect events by spawning a template from the pool, under this object, and setting it
 * up. `Enabled` ties each event to a handler, and `FirstFrame` makes the pools that those handlers
 * spawn from. Icon handlers go through `ShowIcon`, which also fills in the product's icon, and
 * bursts through `Burst`, which needs only a place.
 */
#include "farm/world/EffectManager.h"

#include "data/tables/ProductAsset.h"
#include "farm/world/FxPool.h"
#include "farm/world/UIUpMove.h"
#include "framework/pool/ObjectPool.h"

void EffectManager::Enabled() {
    Listen(EventID::OnFxPutIn, &EffectManager::OnFxPutInHandle);
    Listen(EventID::OnFxMaterial, &EffectManager::OnFxMaterialHandle);
    Listen(EventID::OnFxStagesCrops, &EffectManager::OnFxStagesCropsHandle);
    Listen(EventID::OnFxPutCoin, &EffectManager::OnFxPutCoinHandle);
    Listen(EventID::OnFxPutDiamond, &EffectManager::OnFxPutDiamondHandle);
    Listen(EventID::OnShowFxDestroy, &EffectManager::OnShowFxDestroyHandle);
    Listen(EventID::OnShowUiUpMove, &EffectManager::OnShowUiUpMoveHandle);
}

void EffectManager::FirstFrame() {
    ObjectPool::CreatePool(prPanting, 5);
    ObjectPool::CreatePool(prHarvest, 5);
    ObjectPool::CreatePool(prMaterial, 3);
    ObjectPool::CreatePool(particleCollect, 5);
    ObjectPool::CreatePool(prCoinCrop, 5);
    ObjectPool::CreatePool(prPutDiamond, 5);
    ObjectPool::CreatePool(prFxDestroy, 2);
    ObjectPool::CreatePool(uiUpMove, 1);
}

void EffectManager::OnFxPutInHandle(const MessageFx& message) {
    const bool isPutIn = message.typePut == TypePut::PutIn;
    // The posted coin event comes back to this class's own `OnFxPutCoinHandle`, so putting in a
    // product with a price at (4, 2) also bursts coins at (4, 3), while a price of 0 shows just
    // the icon.
    if (isPutIn && message.data->price > 0) PostEvent(EventID::OnFxPutCoin, message.pos);
    ShowIcon(isPutIn ? prPanting : prHarvest, message);
}

void EffectManager::OnShowUiUpMoveHandle(const MessagerUpMove& message) {
    ObjectPool::Spawn<UIUpMove>(uiUpMove, Owner()).Init(message);
}

void EffectManager::ShowIcon(const Template& effect, const MessageFx& message) {
    ObjectPool::Spawn<FxPool>(effect, Owner()).FillData(message.data->icon, message.pos);
}

void EffectManager::Burst(const Template& effect, Vec2 position) {
    ObjectPool::Spawn(effect, Owner()).SetPosition(position);
}
