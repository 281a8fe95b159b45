/// The ways to win that a shipped level lists, for the tests that play every order of its controls.
#pragma once

#include <string>
#include <vector>

using ControlOrder = std::vector<std::string>;

/// The `solutions` of assets/levels/<game>/NN.json: each holds the first few controls of an order that wins.
std::vector<ControlOrder> LevelSolutions(const std::string& game, int level);

/// Whether the order begins with the solution.
bool Follows(const ControlOrder& order, const ControlOrder& solution);
bool FollowsAny(const ControlOrder& order, const std::vector<ControlOrder>& solutions);
