/// Raises the capacity of the silo or the storage in exchange for materials.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Enums.h"
#include "ui/shell/Panel.h"

class ItemExpand;

class UiUpgradeSiloStorage : public Panel {
public:
    Handle<Label> txtTitle;
    Handle<Label> txtCountUpgrade;
    Handle<Image> fillProgress;
    /// Holds an `ItemExpand`.
    Template itemNeed;
    Handle<Object> tfConten;
    /// For the pictures that depend on the store.
    Signal<ObjectMouseDown> storeShown;

    void Show(ObjectMouseDown objectMouseDown);
    void FillData();
    void Btn_Upgrade_Click();

private:
    ObjectMouseDown objectMouseDown_ = ObjectMouseDown::Silo;
    std::vector<Handle<ItemExpand>> tempList_;
};
