/// Shows the farm's small world effects, from the pool, when their events are posted.
#pragma once

#include "framework/GameComponent.h"
#include "framework/events/Messages.h"

class EffectManager : public GameComponent {
public:
    // Icon effects, each an `FxPool`.
    Template prPanting;
    Template prHarvest;
    Template prMaterial;
    // Bursts, which return to the pool by themselves.
    Template particleCollect;
    Template prCoinCrop;
    Template prPutDiamond;
    Template prFxDestroy;
    /// A `UIUpMove`.
    Template uiUpMove;

private:
    void Enabled() override;
    void FirstFrame() override;

    void OnFxPutInHandle(const MessageFx& message);
    void OnFxMaterialHandle(const MessageFx& message) { ShowIcon(prMaterial, message); }
    void OnFxStagesCropsHandle(const MessageFx& message) { Burst(particleCollect, message.pos + Vec2{0, 0.5f}); }
    void OnFxPutCoinHandle(Vec2 position) { Burst(prCoinCrop, position + Vec2{0, 1}); }
    void OnFxPutDiamondHandle(const MessageFx& message) { Burst(prPutDiamond, message.pos); }
    void OnShowFxDestroyHandle(const MessageFx& message) { Burst(prFxDestroy, message.pos); }
    void OnShowUiUpMoveHandle(const MessagerUpMove& message);

    void ShowIcon(const Template& effect, const MessageFx& message);
    void Burst(const Template& effect, Vec2 position);
};
