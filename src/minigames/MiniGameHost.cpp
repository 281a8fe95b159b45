/*
 * Cuts the animal's name out of a rig's name.
 */
#include "minigames/MiniGameHost.h"

#include "engine/animation/Rig.h"

std::string MiniGameHost::AnimalOf(const Rig& look) {
    const std::string& rig = look.Name();
    // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole name comes
    // back.
    return rig.substr(rig.rfind('/') + 1);
}
