/// An orthographic view of the world, centred on its object and filling the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float size = 5;
    Color background = Color::Black();
    /// Bit n shows the objects of layer n.
    std::uint32_t layerMask = ~0u;

    /// The camera that the screen shows: of the live ones, the last to be enabled. None when all are off.
    static Camera* Main();

    bool Sees(const Object& object) const { return (layerMask >> object.layer & 1) != 0; }
    Box View() const;
    Affine ToScreen() const;
    /// From the world to the pixels of a picture of this size.
    Affine ToPicture(Vec2i pictureSize) const;
    Vec2 WorldToScreen(Vec2 position) const { return ToScreen().Point(position); }
    Vec2 ScreenToWorld(Vec2 position) const { return ToScreen().Inverse().Point(position); }

private:
    void Enabled() override;
    void Disabled() override;
};

/// Where the primary pointer is in the world, through the main camera.
Vec2 PointerInWorld();
/// The places in the world that the primary pointer passed through in this frame, ending at `PointerInWorld()`.
std::vector<Vec2> PointerPathInWorld();
