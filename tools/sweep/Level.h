/// A shipped mini-game level as the sweep plays it: the host that runs it, the controls that a player can tap or drag
/// onto, and the orders of them that its file says win.
#pragma once

#include <map>
#include <string>
#include <vector>

using ControlOrder = std::vector<std::string>;

/// The build that hosts a level, and the names by which a script finds its panels.
struct Host {
    std::string name;
    std::string variant;
    /// The stored count of levels won, which picks the level to show.
    std::string counter;
    std::string winPanel;
    std::string lossPanel;
    std::string replayButton;
    /// Script lines that lead from the start, with the counter set, to the level; the full game's farm has to level
    /// up before its mini-game comes back.
    std::vector<std::string> entry;
    bool hasTestSwitch = false;
    /// What a move drags onto its control, where a move is a drag and cannot begin while a fight is on; where it is
    /// empty, a move is a tap.
    std::string mover;
};

struct Level {
    std::string game;
    int number = 0;
    Host host;
    /// Sorted.
    std::vector<std::string> controls;
    /// How many moves a control takes, where that is more than one: a tower floor takes one for each of its foes.
    std::map<std::string, int> uses;
    /// Each is a whole order that wins; an order that begins with one may win too, and no other may.
    std::vector<ControlOrder> solutions;
    /// The least pause before a control that some solution asks for, in seconds, where waiting is the level's idea.
    std::map<std::string, double> waits;
    /// The recorded losing play, as script lines; empty when the level has none.
    std::vector<std::string> losingPlay;

    /// The object that the level's file becomes: "rescue_05".
    std::string ObjectName() const;
    /// The least pause between taps at which the solution must win.
    double LeastGap(const ControlOrder& solution) const;
    /// Whether the order begins with one of the solutions.
    bool IsSolved(const ControlOrder& order) const;
    /// How many more moves `control` can take after `order`.
    int UsesLeft(const ControlOrder& order, const std::string& control) const;
};

/// The games whose levels are played by taps or drags alone, and the hosts of each. A farm-rescue level plays under the
/// full game's idle scene and under its own build, which walk the hero at different speeds.
std::vector<Host> HostsOf(const std::string& game);
/// Every level of `game` that taps or drags play, under `host`; levels turned by a dial have no last move, and are left
/// out.
std::vector<Level> TappedLevels(const std::string& game, const Host& host);

/// Every order of every subset of the controls, the empty one first.
std::vector<ControlOrder> OrderedSubsets(const std::vector<std::string>& controls);
