/// The picture of a loss panel: the animal that the level was about, still in its cage. It is chosen again whenever
/// the panel opens, as each spawn of a farm-rescue level draws a new look for its hero.
#pragma once

#include "engine/scene/Object.h"

class Image;

class CaptivePicture : public Component {
public:
    /// Its sprites are this followed by the animal's name.
    static constexpr const char* SpritePrefix = "minigame/still_caged_";

    Handle<Image> picture;

private:
    void Enabled() override;
};
