/*
 * Turns orders of controls into attempts, plays them in forked workers and judges what comes back.
 * PlayEveryOrder chooses the orders, AttemptsAt crosses them with the paces, and PlayAll deals the
 * attempts out and puts each outcome back at its attempt's index. A worker returns its outcomes
 * only as lines of text in an in-memory file. Faults and Winners then read the finished records
 * and compare outcomes by their exact text, so the words "won", "lost" and "open" must match those
 * that Play gives.
 */
#include "sweep/Sweep.h"

#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/store/Files.h"

Paces Paces::Named(const std::string& share) {
    if (share == "full") {
        // Leaves dragDelays empty, which AttemptsAt takes to mean that drags use the ordinary
        // delays.
        return {.gaps = {0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.7, 1, 1.5, 2, 3, 4, 5},
                .delays = {0, 1, 3},
                .replayGaps = {0.1, 0.3, 1, 2.5}};
    }
    if (share == "quick")
        return {.gaps = {0.1, 0.2, 0.3, 0.7, 2, 5}, .delays = {0, 2}, .replayGaps = {1}, .dragDelays = {0}};
    Fail("there is no share \"{}\": name quick or full", share);
}

// With the full share, an order of two taps gives 14 gaps times 3 delays, 42 attempts, and 4 more
// if the level has a losing play. An order of one tap gives 3 and 1 more.
std::vector<Attempt> AttemptsAt(const Level& level, const std::vector<ControlOrder>& orders, const Paces& paces) {
    std::vector<Attempt> attempts;
    for (const ControlOrder& order : orders) {
        // One tap or none has no gaps.
        const std::vector<double> gaps = order.size() > 1 ? paces.gaps : std::vector<double>{1};
        const bool isDragged = !level.host.mover.empty() && !paces.dragDelays.empty();
        for (const double gap : gaps) {
            for (const double delay : isDragged ? paces.dragDelays : paces.delays)
                attempts.push_back({order, gap, delay});
        }
        // A replay is reached by losing first, so a level without a losing play has no replayed
        // attempts.
        if (level.losingPlay.empty()) continue;
        for (const double gap : order.size() > 1 ? paces.replayGaps : std::vector<double>{1}) {
            // Takes the first of the ordinary delays even for drags, so delays must never be
            // empty.
            attempts.push_back({order, gap, paces.delays.front(), 1});
        }
    }
    return attempts;
}

namespace {

std::string Describe(const Attempt& attempt) {
    std::string text = fmt::format("[{}]", fmt::join(attempt.order, ", "));
    if (attempt.order.size() > 1) text += fmt::format(" {} s apart", attempt.gap);
    text += fmt::format(", {} s after the start", attempt.delay);
    if (attempt.replays > 0) text += fmt::format(", after {} replay", attempt.replays);
    return text;
}

/// A forked copy of this process that plays every `jobs`-th attempt from `first`, and writes one outcome a line.
pid_t StartWorker(const Level& level, const std::vector<Attempt>& attempts, std::size_t first, std::size_t jobs,
                  int file) {
    // Pending output would otherwise be copied into the child's buffers and could be printed
    // twice.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) Fail("cannot start a process: {}", std::strerror(errno));
    if (process > 0) return process;
    std::string lines;
    // Striding spreads neighbouring attempts, which share an order, over the workers: with 3 jobs,
    // the worker that starts at 1 plays 1, 4, 7 and so on. One that starts past the end plays
    // nothing.
    for (std::size_t index = first; index < attempts.size(); index += jobs) {
        std::string outcome = Play(level, attempts[index]);
        // A newline ends a record, so none may stay inside an outcome.
        std::ranges::replace(outcome, '\n', ' ');
        lines += fmt::format("{}\t{}\n", index, outcome);
    }
    // Everything is written at the end, so a worker that dies while playing leaves no outcomes at
    // all.
    const bool isWritten = write(file, lines.data(), lines.size()) == std::ssize(lines);
    // Leaves without running the exit handlers and static destructors that the child inherited
    // from its parent.
    std::_Exit(isWritten ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

std::vector<Played> PlayAll(const Level& level, const std::vector<Attempt>& attempts, int jobs) {
    std::vector<Played> played;
    // Stands until a worker's line replaces it. Faults reports it, as it is none of the three
    // expected outcomes.
    for (const Attempt& attempt : attempts) played.push_back({attempt, "not played: its worker died"});
    const auto count = static_cast<std::size_t>(std::max(jobs, 1));
    std::vector<std::pair<pid_t, int>> workers;
    // All workers are started before the first is waited for, otherwise they would run one after
    // another.
    for (std::size_t first = 0; first < count; ++first) {
        const int file = memfd_create("outcomes", 0);
        if (file < 0) Fail("cannot make a file for the outcomes: {}", std::strerror(errno));
        workers.emplace_back(StartWorker(level, attempts, first, count, file), file);
    }
    for (const auto& [process, file] : workers) {
        int status = 0;
        // The file is complete only once its worker has ended.
        waitpid(process, &status, 0);
        // Opening the descriptor by its path reads from the beginning, while the descriptor itself
        // shares its offset with the worker, whose write moved it to the end.
        std::istringstream lines(Files::Read(fmt::format("/proc/self/fd/{}", file)));
        close(file);
        std::size_t index = 0;
        std::string outcome;
        while (lines >> index && std::getline(lines >> std::ws, outcome)) played.at(index).outcome = outcome;
    }
    return played;
}

std::vector<Played> PlayEveryOrder(const Level& level, const Paces& paces, int jobs) {
    if (level.host.mover.empty()) return PlayAll(level, AttemptsAt(level, OrderedSubsets(level.controls), paces), jobs);
    std::vector<Played> played;
    // Starts from the one order with no moves. Each round plays orders one move longer than the
    // last.
    std::vector<ControlOrder> orders{{}};
    while (!orders.empty()) {
        // A set, so that an order left open at several paces is extended only once.
        std::set<ControlOrder> open;
        for (Played& one : PlayAll(level, AttemptsAt(level, orders, paces), jobs)) {
            if (one.outcome == "open") open.insert(one.attempt.order);
            played.push_back(std::move(one));
        }
        orders.clear();
        for (const ControlOrder& order : open) {
            for (const std::string& control : level.controls) {
                // The rounds end when no order is left open or none of the open ones has a control
                // with uses left.
                if (level.UsesLeft(order, control) <= 0) continue;
                orders.push_back(order);
                orders.back().push_back(control);
            }
        }
    }
    return played;
}

std::vector<std::string> Faults(const Level& level, const std::vector<Played>& played) {
    std::vector<std::string> faults;
    for (const auto& [attempt, outcome] : played) {
        const std::string what = Describe(attempt);
        if (outcome != "won" && outcome != "lost" && outcome != "open") {
            faults.push_back(fmt::format("{} gave \"{}\"", what, outcome));
        } else if (outcome == "won" && !level.IsSolved(attempt.order)) {
            faults.push_back(what + " wins, and begins with none of the solutions");
        }
    }
    for (const ControlOrder& solution : level.solutions) {
        // A solution may need more time than the general limit. If its own least gap is 0.7,
        // attempts at 0.5 may fail without being reported here.
        const double least = std::max(HurriedGap, level.LeastGap(solution));
        bool isPlayed = false;
        for (const auto& [attempt, outcome] : played) {
            // The small tolerance keeps a gap that equals the limit from being skipped through
            // rounding. The gap means nothing for a solution of one move, so it is not compared.
            if (attempt.order != solution || (solution.size() > 1 && attempt.gap < least - 1e-9)) continue;
            isPlayed = true;
            if (outcome != "won")
                faults.push_back(fmt::format("the solution {} gives \"{}\"", Describe(attempt), outcome));
        }
        if (!isPlayed)
            faults.push_back(
                fmt::format("the solution [{}] is not an order of the level's controls", fmt::join(solution, ", ")));
    }
    return faults;
}

std::vector<std::string> Winners(const std::vector<Played>& played) {
    // By order: the paces that won, and how many attempts there were.
    std::map<ControlOrder, std::pair<std::vector<std::string>, int>> tally;
    for (const auto& [attempt, outcome] : played) {
        auto& [wins, attempts] = tally[attempt.order];
        ++attempts;
        if (outcome != "won") continue;
        // A gap of 0.3 with no delay, after a replay, reads "0.3r". A delay above zero follows the
        // gap after a plus sign.
        std::string pace = fmt::format("{}", attempt.gap);
        if (attempt.delay > 0) pace += fmt::format("+{}", attempt.delay);
        if (attempt.replays > 0) pace += "r";
        wins.push_back(pace);
    }
    std::vector<std::string> lines;
    for (const auto& [order, counts] : tally) {
        const auto& [wins, attempts] = counts;
        if (wins.empty()) continue;
        // "always" needs a win in each attempt at this order, replayed ones included.
        const std::string paces = std::ssize(wins) == attempts ? "always" : fmt::format("{}", fmt::join(wins, " "));
        lines.push_back(fmt::format("[{}] wins {}/{}: {}", fmt::join(order, ", "), wins.size(), attempts, paces));
    }
    return lines;
}
