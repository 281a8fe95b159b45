/*
 * Loads mini-game levels from their JSON files and answers questions about orders of moves:
 * whether one wins, how long to pause between moves and how often a control can still be used.
 * HostsOf names the builds that can run a game, and TappedLevels pairs the game's levels with one
 * of them. The games describe their controls in differently shaped files, which ControlsOf turns
 * into plain lists of names. From such a list OrderedSubsets makes the orders that can be tried.
 */
#include "sweep/Level.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

std::string Level::ObjectName() const { return fmt::format("{}_{:02}", game, number); }

double Level::LeastGap(const ControlOrder& solution) const {
    double gap = 0;
    // The first control has no move before it, so a wait on it does not count. For the solution a,
    // b, c with waits of 3 on a, 1.5 on b and 2 on c, the gap is 2: the longest wait, since one
    // gap serves between all moves.
    for (const std::string& control : solution | std::views::drop(1)) {
        if (const auto wait = waits.find(control); wait != waits.end()) gap = std::max(gap, wait->second);
    }
    return gap;
}

bool Level::IsSolved(const ControlOrder& order) const {
    // Compares the start of the order with each solution. Where a, b wins, a, b, c is solved too,
    // but a alone and b, a are not.
    return std::ranges::any_of(solutions, [&order](const ControlOrder& solution) {
        return solution.size() <= order.size() &&
               std::ranges::equal(solution, order | std::views::take(solution.size()));
    });
}

int Level::UsesLeft(const ControlOrder& order, const std::string& control) const {
    const auto given = uses.find(control);
    // A control without an entry takes one move. With 3 uses and two of them in the order, 1 is
    // left; the result is not held at 0, so an order with too many moves gives a negative number.
    return static_cast<int>((given == uses.end() ? 1 : given->second) - std::ranges::count(order, control));
}

std::vector<Host> HostsOf(const std::string& game) {
    if (game == "tower") {
        return {{.name = "tower",
                 .variant = "MiniGameTower",
                 .counter = "LevelMiniGamev1",
                 .winPanel = "win",
                 .lossPanel = "lost",
                 .replayButton = "Replay",
                 .mover = "Player"}};
    }
    if (game == "rescue") return {{"rescue", "MiniGameRescue", "LevelMiniGamev2", "win", "lost", "Replay"}};
    if (game == "farmrescue") {
        // Play runs these lines after setting the counter, and only for levels past the first.
        // Their order matters: the waits between the taps let each screen come up before it is
        // used.
        const std::vector<std::string> levelUp{
            "set IsTutorial 1",   "set stepTutorial 10",      "set LevelGame 5",      "until UIMainScreen",
            "gone UILoadGame",    "tap Btn_LevelUp_Click",    "until Btn_Take_Click", "wait 2",
            "tap Btn_Take_Click", "until GameManagerMiniGame"};
        return {{"idle", "AllGame", "LevelMiniGamev3", "win", "lost", "Replay", levelUp, true},
                {"infarm", "MiniGameFarmRescue", "LevelMiniGame3", "uiWin", "uiLost", "Btn_Replay_Click"}};
    }
    Fail("there is no game \"{}\": name tower, rescue or farmrescue", game);
}

namespace {

std::vector<std::string> ControlsOf(const std::string& game, const Json& file) {
    std::vector<std::string> controls;
    if (game == "tower") {
        // Floors are named by their position, counted from 0.
        for (std::size_t floor = 0; floor < file.Items("floors").size(); ++floor)
            controls.push_back(fmt::format("floor{}", floor));
    } else if (game == "rescue") {
        // Here the names are the keys of one object; in the files of the last branch they are a
        // field of each list item.
        for (const auto& [name, pin] : file["pins"].Members()) controls.push_back(name);
    } else {
        for (const Json& pin : file.Items("pins")) controls.push_back(pin["name"].Text());
        for (const Json& handle : file.Items("handles")) controls.push_back(handle["name"].Text());
    }
    std::ranges::sort(controls);
    return controls;
}

}  // namespace

std::vector<Level> TappedLevels(const std::string& game, const Host& host) {
    std::vector<Level> levels;
    int number = 0;
    for (const std::string& name : Assets::List("levels/" + game, ".json")) {
        // Counted before levels with a dial are skipped, so they leave gaps: if the third file has
        // a dial, the next level is still number 4. Play sets the host's counter to one less than
        // this number, so closing the gaps would bring up the wrong level.
        ++number;
        const Json file = Assets::ReadJson(fmt::format("levels/{}/{}.json", game, name));
        if (file.Has("dial")) continue;
        Level& level = levels.emplace_back(Level{.game = game, .number = number, .host = host});
        level.controls = ControlsOf(game, file);
        if (game == "tower") {
            const std::vector<Json> floors = file.Items("floors");
            for (std::size_t floor = 0; floor < floors.size(); ++floor)
                level.uses[level.controls[floor]] = static_cast<int>(floors[floor].Items().size());
        }
        for (const Json& solution : file.Items("solutions")) {
            ControlOrder& order = level.solutions.emplace_back();
            for (const Json& control : solution.Items()) order.push_back(control.Text());
        }
        // Waits and a losing play are optional; without them the members stay empty, and LeastGap
        // answers 0.
        if (file.Has("waits")) {
            for (const auto& [control, seconds] : file["waits"].Members()) level.waits[control] = seconds.Float();
        }
        if (file.Has("plays") && file["plays"].Has("lose")) {
            for (const Json& line : file["plays"]["lose"].Items()) level.losingPlay.push_back(line.Text());
        }
    }
    return levels;
}

std::vector<ControlOrder> OrderedSubsets(const std::vector<std::string>& controls) {
    // The empty order is there from the start, so a level without controls still gives one order.
    // Two controls give 5: none, a, b, ab and ba. The number grows faster than factorially: 3
    // controls give 16, and 8 give 109,601.
    std::vector<ControlOrder> orders{{}};
    // Each order of length n + 1 is one of length n and a control that it lacks.
    for (std::size_t begin = 0, length = 0; length < controls.size(); ++length) {
        // Taken before the loop, because the loop adds to the same vector; the longer orders wait
        // for the next round.
        const std::size_t end = orders.size();
        for (std::size_t index = begin; index < end; ++index) {
            for (const std::string& control : controls) {
                if (std::ranges::find(orders[index], control) != orders[index].end()) continue;
                // A copy, since push_back may move the vector's contents and leave a reference
                // into it dangling.
                ControlOrder longer = orders[index];
                longer.push_back(control);
                orders.push_back(std::move(longer));
            }
        }
        begin = end;
    }
    return orders;
}
