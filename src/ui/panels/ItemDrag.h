/// One entry of the action picker, which the player drags out onto the farm.
#pragma once

#include "engine/ui/PointerHandler.h"
#include "framework/GameComponent.h"
#include "framework/events/Messages.h"

class Image;
class Label;

class ItemDrag : public GameComponent, public PointerHandler {
public:
    Handle<Image> icon;
    Handle<Label> txtCount;
    Handle<Object> objCount;
    /// Shown for a feed.
    Handle<Object> txtDesFood;
    /// Shown when `Btn_Info_Click` has something to tell.
    Handle<Object> objInfo;

    /// Without a product the entry is a harvest tool, and shows `sprite`.
    void FillData(ProductData* product, const Template& follower, ObjectMouseDown kind, const Sprite& sprite);
    void Btn_Info_Click();
    void On_Drag_Item();

    bool ClaimsDrag(const PointerEvent& /*event*/) const override { return true; }
    void OnDragBegin(const PointerEvent& /*event*/) override { On_Drag_Item(); }

private:
    void Enabled() override { Listen(EventID::OnThaTayFactory, &ItemDrag::OnThaTayFactoryHandle); }
    void OnThaTayFactoryHandle(const ProductData* product);
    bool HasInfo() const;

    ProductData* data_ = nullptr;
    Template follower_;
    ObjectMouseDown typeObject_ = ObjectMouseDown::None;
};
