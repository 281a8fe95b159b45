/// Plays every order of every subset of a level's controls at a range of paces, each attempt in a fresh game, and
/// judges the outcomes against the level's solutions.
#pragma once

#include <string>
#include <vector>

#include "sweep/Play.h"

/// How much of the sweep to play: `full` is every pace, start and replay; `quick` a share that still meets the
/// fastest and the slowest hands.
struct Paces {
    std::vector<double> gaps;
    std::vector<double> delays;
    /// Replayed attempts are played at these gaps only, from the first delay.
    std::vector<double> replayGaps;
    /// The delays for a level of drags, where they are fewer: nothing in a tower moves before the first drag, and its
    /// fights make each attempt long.
    std::vector<double> dragDelays;

    static Paces Named(const std::string& share);
};

/// The fastest pace at which a solution must still win, and the slowest of all.
inline constexpr double HurriedGap = 0.3;

struct Played {
    Attempt attempt;
    std::string outcome;
};

/// Each of the orders at each pace.
std::vector<Attempt> AttemptsAt(const Level& level, const std::vector<ControlOrder>& orders, const Paces& paces);
/// Plays them in `jobs` processes of their own, in the order given.
std::vector<Played> PlayAll(const Level& level, const std::vector<Attempt>& attempts, int jobs);
/// Every order that the level can be played in, at each pace. A level of taps takes every order of every subset of
/// its controls, since a tap after a wrong one still lands. A level of drags ignores every move after a lost fight,
/// so its orders grow one move at a time from those that left it open at some pace: that plays every order that a
/// player can make, and the tower's longest, of 12 moves, in a few dozen.
std::vector<Played> PlayEveryOrder(const Level& level, const Paces& paces, int jobs);

/// What is wrong with the outcomes: an order that wins and is no solution, a solution that does not win at a pace
/// it must, an attempt that ended in both panels or in an error.
std::vector<std::string> Faults(const Level& level, const std::vector<Played>& played);
/// Each order that won at least once, with the paces at which it did.
std::vector<std::string> Winners(const std::vector<Played>& played);
