/// A store's bar: its present capacity, with the stock inside it, and then the share that the next upgrade adds.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Enums.h"

class Image;
class Label;
class UiRect;

class FillProgressBar : public Component {
public:
    Handle<Image> imgFill;
    /// Lies over `imgFill`, and is as long as it when the store is full.
    Handle<Image> imgStock;
    Handle<Label> txtCount;
    Handle<Label> txtCountUpgrade;
    // Both are anchored to the end of the fill.
    Handle<UiRect> objMax;
    Handle<UiRect> objUpgrade;

    /// The present capacity as a share of the capacity after the next upgrade.
    static float CapacityShare(ObjectMouseDown store);

    void UpdateFillBar(ObjectMouseDown store);

private:
    void SetFill(float amount);
};
