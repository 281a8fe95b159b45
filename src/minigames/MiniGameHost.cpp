#include "minigames/MiniGameHost.h"

#include "engine/animation/Rig.h"
#include "minigames/farmrescue/MG3_Player.h"

std::string MiniGameHost::AnimalOf(const Rig& look) {
    const std::string& rig = look.Name();
    return rig.substr(rig.rfind('/') + 1);
}

// The farm-rescue hero is the animal to save, and a spawn draws its look afresh.
std::string MiniGameHost::Captive() const {
    return tempPlayer && tempPlayer->skeleton ? AnimalOf(*tempPlayer->skeleton) : std::string();
}
