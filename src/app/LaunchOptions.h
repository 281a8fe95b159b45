/// The command-line options that the game and the playtest driver share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "scenes/Game.h"

namespace CLI {
class App;
}

struct LaunchOptions {
    EngineOptions engine;
    GameOptions game;

    /// Adds the options to `parser`, which then writes into this record. The last of a repeated option holds.
    void Declare(CLI::App& parser);
};

/// `options` with the game's own rule for the engine's store: which saves have lost play.
EngineOptions WithGameRules(EngineOptions options);

/// Answers the status to exit with, having printed the help, the version or the usage; none when the program goes on.
std::optional<int> ParseArguments(CLI::App& parser, const std::vector<std::string>& arguments);
