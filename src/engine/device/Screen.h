/// The surface that the game is shown on. Screen positions are pixels from its bottom left corner, y up.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

class Screen : public Service<Screen> {
public:
    explicit Screen(Vec2i size) : size_(size) {}

    static Vec2i Size() { return Get().size_; }
    static float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
    static Box Bounds() { return {{}, Size()}; }

    void Resize(Vec2i size) { size_ = {std::max(size.x, 1), std::max(size.y, 1)}; }

    // What the game asks of the window, which reads these every frame.
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool keepAwake = false;
    /// The share of the window's resolution at which the game is drawn. Positions are not affected.
    float resolutionScale = 1;

private:
    Vec2i size_;
};
