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

    /// A box in the world that holds all that `Draw` paints.
    virtual Box Bounds() const = 0;
    virtual void Draw(Painter& painter) = 0;

protected:
    // A subclass that overrides these calls them too.
    void Enabled() override;
    void Disabled() override;

private:
    friend class Graphics;

    std::size_t slot_ = 0;
    std::uint64_t serial_ = 0;  // Breaks ties in the order: the first to have been enabled is behind.
};
