/// A message in a window of its own, for a player who started the game from the desktop and sees no console.
#pragma once

#include <string_view>

/// Shows `text` until the player closes it. Answers false, having shown nothing, where there is no display.
bool ShowAlert(std::string_view title, std::string_view text);
