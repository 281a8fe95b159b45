/// Shows what the silo or the storage holds, tab by tab. For the market it is the choice of goods for a sale slot.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Enums.h"
#include "ui/shell/Panel.h"

class FillProgressBar;
class InfoMarket;
struct DataMarket;
struct MessagerTab;
struct ProductData;

/// One product and its stock.
class ItemProduct : public Component {
public:
    Handle<Image> icon;
    Handle<Label> txtCount;

    void FillData(ProductData& productData);
    void On_Item_Click();

private:
    ProductData* productData_ = nullptr;
};

class UISiloStorage : public Panel {
public:
    Template prItemProduct;
    Handle<Object> content;
    /// Shown in place of an empty list.
    Handle<Object> objEmpty;
    // Each store's tab buttons.
    Handle<Object> buttonSilo;
    Handle<Object> buttonStorage;
    Handle<Object> buttUpgrade;
    /// Takes the place of `buttUpgrade` in market mode.
    Handle<InfoMarket> infoMarket;
    Handle<Label> txtTitle;
    Handle<FillProgressBar> fillProgress;
    /// For the pictures that depend on the store.
    Signal<ObjectMouseDown> storeShown;

    void Show(ObjectMouseDown objectMouseDown);
    /// Market mode, which lasts until the next plain `Show`.
    void Show(ObjectMouseDown objectMouseDown, DataMarket& dataMarket);
    void FillData(TabName tabName);

    void Btn_NextStore_Click();
    void Btn_Upgrade_Click();

private:
    void Enabled() override;

    void OnClickButtonTabHandle(const MessagerTab& tab);

    ObjectMouseDown objectMouseDownCurrent_ = ObjectMouseDown::Silo;
    DataMarket* dataMarket_ = nullptr;
};
