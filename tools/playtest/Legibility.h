/// Holds what is on the screen to the theme's rules for texts and touch targets.
#pragma once

#include <string>
#include <vector>

/// One sentence for each visible text that overflows its box, leaves the screen or is too small to read, and for each
/// button that is too small for a finger or leaves the screen. Ask when the panels have come to rest.
std::vector<std::string> LegibilityFaults();
