/// What draws the player to one thing on the screen: a light on it, and a mask that lets no other touch through.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

/// Shades its rectangle with `color`, but for soft pools of light. It fades in and out by itself.
class Spotlight : public Graphic {
public:
    Spotlight() { blocksPointer_ = false; }

    /// Lights these boxes of the world. With none, the shade fades away.
    void Light(const std::vector<Box>& boxes);

private:
    void Update() override;
    void PaintTinted(Painter& painter, Color tint) override;
    float ShadeAt(Vec2 local) const;

    std::vector<Box> pools_;  // In the rectangle's own units.
    std::vector<Corner> triangles_;
    bool isOn_ = false;
    float strength_ = 0;
};

/// Stops the pointer everywhere in its rectangle but on `opening`. It is not seen.
class TouchMask : public Widget {
public:
    /// A widget, or an object of the world where it is the one that takes the pointer.
    Handle<Object> opening;

    bool Blocks(Vec2 local) const override;
};
