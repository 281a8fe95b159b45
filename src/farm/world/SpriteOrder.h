/// Depth sorting on the farm: what stands lower on the screen is drawn in front.
#pragma once

#include "engine/render/Renderer.h"

/// The sorting order of something that stands at this height in the world.
constexpr int OrderAtHeight(float y) { return static_cast<int>(-100 * y); }

/// Sorts an object that stands still: before its first frame, and whenever it is told to.
class SpriteOrder : public Component {
public:
    /// Sorts the object as if it stood this much lower.
    float offSetY = 0;
    /// Back to front. When empty: the object's own renderer, lying flat.
    std::vector<Handle<Renderer>> sprites;
    /// Sorts each of a pen's animals. The last sprite is drawn in front of them all.
    std::vector<std::function<void(SortingLayer, int order)>> cagesOder;
    SortingLayer nameLayer = SortingLayer::Default;
    /// It lies flat on the ground, behind all that stands.
    bool isDecoMap = false;

    /// Sprites on objects named "bg_thuhoach" or "icon_Product" keep their own layer.
    void LoadOrder(SortingLayer layer);
    /// The height last sorted by, times 100.
    float GetTempY() const { return posY_ * 100; }

private:
    void FirstFrame() override;

    float posY_ = 0;
};

/// Sorts an object that moves, in each frame in which it has.
class SpriteOrderUpdate : public Component {
public:
    /// Back to front.
    std::vector<Handle<Renderer>> spr;

private:
    void FirstFrame() override { Sort(); }
    void Update() override;
    void Sort();

    Vec2 oldPos_;
};
