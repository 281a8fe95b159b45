/// What the player is told when the game cannot start: on standard error, and in a window for one who started it
/// from the desktop.
#pragma once

#include <functional>
#include <string_view>

/// Shows a title and a text to the player, as `ShowAlert` does.
using AlertOutput = std::function<bool(std::string_view title, std::string_view text)>;

void ReportStartFailure(std::string_view problem, const AlertOutput& alert);
