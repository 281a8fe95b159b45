/// The footprint of an object on the grid, its mirror and its landing, and the gestures that lift and drag it.
#pragma once

#include "engine/render/Grid.h"
#include "engine/render/Renderer.h"
#include "framework/GameComponent.h"

class Animator;
struct MessagerUpMove;

class Building : public GameComponent {
public:
    /// The player cannot move it.
    bool isNotMove = false;
    /// It takes its cells. Set by a builder, it takes them before its first frame, if they are free.
    bool placed = false;
    /// The builder gives the size, unmirrored.
    CellArea area;
    /// After each `Place`.
    Signal<> tookCells;

    bool CanBePlaced() const;
    void Place();
    void Rotate() { SetMirrored(!IsMirrored()); }
    /// Returns to the mirror of the last placement.
    void ResetRotate() { SetMirrored(defaultRotateX_ < 0); }
    /// Restores a saved building; a negative `rotate` mirrors it. It stays unplaced when its cells are not free.
    void SetPositon(Vec2i pos, float rotate);
    /// Draws it over everything that stands.
    void SetLayerMove() { SortInto(SortingLayer::Middle); }
    /// Marks it as not fresh from the shop, so that it does not follow the pointer.
    void LoadingFirst() { instaceToShop_ = true; }
    /// The cells under it where it stands now.
    CellArea Footprint() const;

    void PointerDown() override;
    void PointerDrag() override;
    void PointerUp() override;
    void PointerExit() override { isMouseDowm_ = false; }

private:
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;
    void Update() override;

    void OnCompliteUpMoveHanlde(const MessagerUpMove& message);
    void FollowFromShop();
    void TimeLongPress();
    bool IsPointerNearPress() const;
    void Lift();
    void Hover();
    Routine Land();
    bool IsMirrored() const { return Owner().LocalScale().x < 0; }
    void SetMirrored(bool isMirrored);
    void SortInto(SortingLayer layer);

    Handle<Animator> animMove_;
    Handle<Task> landing_;
    float defaultRotateX_ = 1;
    bool instaceToShop_ = false;
    bool hasBeenPlaced_ = false;

    Vec2 vitricu_;  // Where the press began, in the world.
    float timeMouse_ = 0;
    bool isMouseDowm_ = false;  // A long press is being timed.
    bool isGrabbed_ = false;    // The press began on it while it was not placed.
    bool isDragged_ = false;
};
