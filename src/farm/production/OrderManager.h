/// The order board on the farm. Its notes show which orders the stock covers, and it counts the orders sent toward a
/// bonus of nails.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/GameComponent.h"

class SpriteRenderer;

class OrderManager : public GameComponent {
public:
    static inline Handle<OrderManager> Instance;

    Handle<Object> car;
    /// One note for each slot of the book.
    std::vector<Handle<SpriteRenderer>> orderViews;
    Sprite spNone;
    Sprite spComplete;

    void LoadViewOrder();

private:
    void Created() override { Instance = this; }
    void Enabled() override;
    void FirstFrame() override { OpenNewSlots(); }

    void OpenNewSlots();
    void OnUpdateBonusHandle();
    void OnViewCamTutorialHandle();
};
