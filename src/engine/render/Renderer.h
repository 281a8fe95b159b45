/// The base of everything that is drawn. Each frame the live renderers that the camera sees are sorted by layer, order
/// and depth, and each paints itself.
#pragma once

#include <compare>
#include <cstdint>

#include "engine/scene/Object.h"

class Painter;

/// Back to front.
enum class SortingLayer { Background, Default, Middle, Foreground, Canvas };

/// A place in the drawing order: the greater is in front.
struct DrawOrder {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    DrawOrder Order() const { return {sortingLayer, sortingOrder, -Owner().depth}; }

    /// A box in the world that holds all that `Draw` paints. It is kept, and measured again only once the object's
    /// place or what `IsLookChanged` watches has changed. The look is asked every time, so that it remembers the
    /// settings whatever the place says; no object's place stamp is 0, so the first call measures.
    Box Bounds() const {
        const bool isLookChanged = IsLookChanged();
        if (isLookChanged || Owner().PlaceStamp() != keptPlace_) Measure();
        return keptBounds_;
    }
    /// A `ChangeStamp` that moves on whenever `Bounds()` is measured again. Call `Bounds()` first.
    std::uint64_t BoundsStamp() const { return boundsStamp_; }
    virtual void Draw(Painter& painter) = 0;

protected:
    // A subclass that overrides these calls them too.
    void Enabled() override;
    void Disabled() override;

    /// What `Bounds` gives, worked out afresh.
    virtual Box MeasureBounds() const = 0;
    /// Whether a setting of the renderer's own that `MeasureBounds` reads may have changed since the last call, which
    /// it remembers. It is called with every call of `Bounds`. A renderer whose box follows anything but its settings
    /// and its object's place, as the particles of a system do, answers always yes.
    virtual bool IsLookChanged() const { return true; }

private:
    friend class Graphics;

    void Measure() const;

    mutable Box keptBounds_;
    mutable std::uint64_t keptPlace_ = 0;    // The place stamp of the object when `keptBounds_` was measured.
    mutable std::uint64_t boundsStamp_ = 0;  // 0 until it is first measured.

    std::size_t slot_ = 0;
    std::uint64_t serial_ = 0;  // Breaks ties in the order: the first to have been enabled is behind.
};
