/// The root of a tree of widgets, which it draws parents first. A canvas below another draws its own part of the tree.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

class Camera;

/// Decides how many pixels one unit of the screen canvas on its object takes. A canvas without one uses the defaults.
class CanvasScaler : public Component {
public:
    struct Rule {
        Vec2 reference{1280, 720};
        /// At 0 the canvas is as wide as the reference, at 1 as high.
        float match = 1;
        /// Whatever the match, the canvas is never narrower or lower than the reference.
        bool expands = true;

        float ScaleFactor(Vec2 screenSize) const;
    };

    Rule rule;

private:
    void Attached() override;
};

class Canvas : public Renderer {
public:
    enum class Space {
        /// The rectangle covers the camera's view, wherever that goes.
        Screen,
        /// The rectangle stays on its object, at the scale of a sprite.
        World,
    };

    explicit Canvas(Space space = Space::Screen, int order = 0);

    /// Whose view a screen canvas covers; the main camera's when this one is unset or off.
    Handle<Camera> camera;

    /// Live or not; of two in the same place of the drawing order, the later is in front.
    static const std::vector<Canvas*>& All();

    UiRect& Rect() const { return *rect_; }
    /// Pixels to the unit.
    float ScaleFactor() const;
    void FollowView();
    /// The object of the front-most widget that stops a pointer at this point of the world.
    Object* HitTest(Vec2 position) const;

    void Draw(Painter& painter) override;

private:
    friend class CanvasScaler;

    Box MeasureBounds() const override;
    void Attached() override;
    void Created() override;
    void Destroyed() override;

    Space space_;
    Handle<UiRect> rect_;
    // The scaler is looked for on the first call and again once the one found is gone; one added later says so itself.
    mutable Handle<const CanvasScaler> scaler_;
    mutable bool isScalerSought_ = false;
    mutable bool hadScaler_ = false;
};
