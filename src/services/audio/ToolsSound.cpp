/*
 * Picks one of three sound names by the owner's name when the animation sends "EventSound".
 */
#include "services/audio/ToolsSound.h"

#include "engine/scene/Object.h"
#include "services/audio/SoundManager.h"

void ToolsSound::EventSound() {
    const auto is = [this](const char* tool) { return Owner().name.find(tool) != std::string::npos; };
    // The search is case-sensitive and "Shovel" is tried first; "Saw_2" gives the saw, while "saw"
    // or any other name falls through to the hammer.
    SoundManager::Play(is("Shovel") ? name_sound_Shovel : is("Saw") ? name_sound_Saw : name_sound_hammer);
}

bool ToolsSound::Receive(std::string_view action, std::optional<float> /*argument*/) {
    if (action != "EventSound") return false;
    EventSound();
    return true;
}
