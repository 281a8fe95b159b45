/// What every tappable thing in the world shares: telling a tap from a drag, and the squash that answers it.
#pragma once

#include <optional>

#include "engine/scene/Object.h"

/// How far above an object the camera looks when it is tapped, which leaves room for its panel.
constexpr Vec2 TapRaise{0, 1.5f};

/// Call `Press` from `PointerDown` and ask `Release` in `PointerUp`. Neither counts over the UI.
class TapRule {
public:
    /// A tap moves less than `reach` world units and lasts less than `reach` seconds. The finger's move is measured
    /// on the screen, at the scale of the press, so that a camera that glides on its own does not spoil a still tap.
    explicit TapRule(float reach = 0.2f) : reach_(reach) {}

    void Press();
    /// Whether the gesture that ends now was a tap.
    bool Release();

private:
    float reach_;
    std::optional<double> mouseTime_;
    Vec2 pressPixel_;
    float unitsPerPixel_ = 0;
};

struct Squash {
    bool sacleWhenClick = true;
    /// The part that squashes. It rests at scale 1, and nothing else tweens it.
    Handle<Object> childScale;
    Vec2 vtScale{0.85f, 0.85f};
    /// Down in half of it, back in all of it.
    float scaleTime = 0.3f;

    void Play() const;
};
