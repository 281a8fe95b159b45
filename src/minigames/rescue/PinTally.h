/// The hero's thought bubble: one ring for each pin that is still to be pulled before she runs.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

class SpriteRenderer;

class PinTally : public Component {
public:
    /// From one ring to the next.
    static constexpr float Spacing = 0.42f;

    Handle<SpriteRenderer> bubble;
    std::vector<Handle<Object>> rings;

    /// Takes a ring away, and the bubble with the last one.
    void CountPull();
};
