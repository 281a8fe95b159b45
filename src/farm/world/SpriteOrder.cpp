/*
 * Turns an object's height into consecutive sorting orders for its sprites. `SpriteOrder` does so
 * once and on request, also passing orders on to a pen's animals, while `SpriteOrderUpdate`
 * repeats it when the position changes.
 */
#include "farm/world/SpriteOrder.h"

namespace {

/// How much higher than it is a flat object counts.
constexpr float FlatHeight = 100;

bool KeepsItsLayer(const Object& object) { return object.name == "bg_thuhoach" || object.name == "icon_Product"; }

}  // namespace

void SpriteOrder::FirstFrame() {
    if (Renderer* own = sprites.empty() ? Owner().Find<Renderer>() : nullptr) {
        sprites = {own};
        isDecoMap = true;
    }
    // Comes last because `LoadOrder` reads the `sprites` and `isDecoMap` set above.
    LoadOrder(nameLayer);
}

void SpriteOrder::LoadOrder(SortingLayer layer) {
    nameLayer = layer;
    // At height 2 with an offset of 0.5 this gives 1.5, hence order -150; lying flat, it gives
    // 101.5 and -10150.
    posY_ = Owner().Position().y - offSetY + (isDecoMap ? FlatHeight : 0);
    if (posY_ == 0) posY_ = 0.01f;

    int order = OrderAtHeight(posY_);
    for (Renderer* sprite : sprites) {
        if (!KeepsItsLayer(sprite->Owner())) sprite->sortingLayer = layer;
        sprite->sortingOrder = order++;
    }
    // Animals count from the same base as the sprites. From base 100, three animals get 100 to 102
    // and the last sprite moves to 103.
    order = OrderAtHeight(posY_);
    for (const auto& reloadOrder : cagesOder) reloadOrder(layer, order++);
    if (!cagesOder.empty() && sprites.size() > 1) sprites.back()->sortingOrder = order;
}

void SpriteOrderUpdate::Update() {
    if (Owner().Position() != oldPos_) Sort();
}

void SpriteOrderUpdate::Sort() {
    oldPos_ = Owner().Position();
    int order = OrderAtHeight(oldPos_.y);
    for (const Handle<Renderer>& sprite : spr) sprite->sortingOrder = order++;
}
