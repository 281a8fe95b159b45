/// The stages of progress that trials start from.
#pragma once

#include <string_view>
#include <vector>

class WatchedGame;

struct Stage {
    std::string_view name;
    /// Makes the save in a launch of the farm on an empty one, which is then started once more. None for the empty save
    /// itself.
    void (*prepare)(WatchedGame& game);

    static const std::vector<Stage>& All();
    /// One with every kind of building, and with trade open.
    static const Stage& Rich();
};
