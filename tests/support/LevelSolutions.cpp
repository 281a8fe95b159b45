/*
 * Reads the winning control orders of a level from its JSON file, and tests whether an order
 * played begins with one of them.
 */
#include "support/LevelSolutions.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"

std::vector<ControlOrder> LevelSolutions(const std::string& game, int level) {
    std::vector<ControlOrder> solutions;
    // The level is padded to two digits, so level 3 reads 03.json.
    for (const Json& solution : Assets::ReadJson(fmt::format("levels/{}/{:02}.json", game, level)).Items("solutions")) {
        ControlOrder& order = solutions.emplace_back();
        for (const Json& control : solution.Items()) order.push_back(control.Text());
    }
    return solutions;
}

bool Follows(const ControlOrder& order, const ControlOrder& solution) {
    // Order a, b, c follows a, b but not b, c. An empty solution is followed by every order.
    return solution.size() <= order.size() && std::ranges::equal(solution, order | std::views::take(solution.size()));
}

bool FollowsAny(const ControlOrder& order, const std::vector<ControlOrder>& solutions) {
    return std::ranges::any_of(solutions, [&order](const ControlOrder& solution) { return Follows(order, solution); });
}
