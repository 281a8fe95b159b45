/// What the operating system says about the real machine and its user.
#pragma once

#include <string>

#include "engine/device/DeviceInfo.h"

namespace Host {

/// All but the graphics names, which are known only once there is a window.
DeviceInfo Describe();
/// The game's own folder among the user's data. Throws when the user has no home.
std::string SaveFolder();

}  // namespace Host
