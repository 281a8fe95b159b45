/// One row of the shop, and the drag that pulls its item out onto the farm.
#pragma once

#include "engine/ui/PointerHandler.h"
#include "framework/GameComponent.h"

class Image;
class Label;
class UiRect;
struct ShopData;

class ItemShop : public Component {
public:
    Handle<Image> icon;
    Handle<Label> txtName;
    Handle<Label> txtExp;
    Handle<Label> txtPrice;
    Handle<Label> txtCount;
    Handle<Label> txtLevelLock;
    // Exactly one of the two overlays shows.
    Handle<Object> objLock;
    Handle<Object> objUnLock;

    /// Whether the farm level allows one more of the item.
    static bool IsOnOffer(const ShopData& item);

    void FillData(ShopData& shopData);
    ShopData& Data() const { return *shopData_; }
    bool IsAvailable() const { return objUnLock->IsActive(); }

private:
    ShopData* shopData_ = nullptr;
};

class DragItemShop : public GameComponent, public PointerHandler {
public:
    /// How far up a row goes, in UI units, before its item comes out.
    static constexpr float PullDistance = 50;

    Handle<ItemShop> item;
    /// What follows the finger. Not the row itself, which its list places.
    Handle<UiRect> dragRectTranform;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { SnapBack(); }
    bool ClaimsDrag(const PointerEvent& event) const override;

private:
    void Created() override;
    void Disabled() override { SnapBack(); }
    void SnapBack();
    void PullOut();

    Vec2 startPos_;
    bool allowInstantiate_ = false;
};
