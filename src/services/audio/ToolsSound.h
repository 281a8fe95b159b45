/// On a tool's animation: plays the sound of the tool that the object is named after.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class ToolsSound : public Component {
public:
    std::string name_sound_hammer;
    std::string name_sound_Saw;
    std::string name_sound_Shovel;

    /// The animation calls this by name at each stroke.
    void EventSound();
    bool Receive(std::string_view action, std::optional<float> argument) override;
};
