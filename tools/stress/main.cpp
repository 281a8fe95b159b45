/*
 * Runs random trials of the game in several worker processes and adds up what they report. The
 * options become one plan, made before the workers start, and each worker takes the next trial
 * from it through a counter in shared memory until the plan or the time runs out. A trial that
 * throws is counted and printed with the command that repeats it, and its worker goes on. A run
 * that reaches its totals succeeds only if no fault was counted.
 */
#include <sys/mman.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>

#include "engine/base/Log.h"
#include "stress/Child.h"
#include "stress/Trial.h"
#include "stress/Trials.h"

namespace {

struct StressOptions {
    int actions = 1'000'000;
    int kills = 1000;
    int damaged = 500;
    int seed = 1;
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    double minutes = 0;
    bool showsReach = false;
    std::string shotFile;

    /// Answers the status to exit with, or none to go on.
    std::optional<int> Parse(const std::vector<std::string>& arguments) {
        CLI::App parser("Tries to break Clover Acres; see docs/testing.md.", "stress");
        // Of an option given twice, the last value holds. The command that RunTrial prints relies
        // on this: it sets all three amounts to 0 and then one of them to 1.
        parser.option_defaults()->take_last()->always_capture_default();
        parser.add_option("--actions", actions, "Random actions, at least")->check(CLI::NonNegativeNumber);
        parser.add_option("--kills", kills, "Kills at random frames, at least")->check(CLI::NonNegativeNumber);
        parser.add_option("--damaged", damaged, "Damaged saves")->check(CLI::NonNegativeNumber);
        parser.add_option("--seed", seed, "The number of the first trial of each kind")->check(CLI::NonNegativeNumber);
        parser.add_option("--jobs", jobs, "Trials at a time")->check(CLI::PositiveNumber);
        parser.add_option("--minutes", minutes, "Start no trial after so long; 0 for no limit");
        parser.add_flag("--reach", showsReach, "List all that the trials reached");
        parser.add_option("--shot", shotFile, "Save the screen at a fault")->type_name("FILE.png");
        return ParseArguments(parser, arguments);
    }
};

struct PlannedTrial {
    void (*run)(Trial&);
    /// The option that asks for trials of this kind.
    std::string_view option;
    // Handed to the Trial, and printed as the seed when the trial fails.
    int number;
    /// How far through the trials of its kind it comes.
    double share;
};

/// The kinds are mixed, so that a run which is cut short has done a like share of each.
std::vector<PlannedTrial> PlanTrials(const StressOptions& options) {
    std::vector<PlannedTrial> plan;
    const auto add = [&](void (*run)(Trial&), std::string_view option, int wanted, int each) {
        // Rounds up, so that at least the wanted amount is done: 10 at 4 each make 3 trials, and 0
        // make none.
        const int count = wanted / each + (wanted % each > 0);
        // Four trials get the shares 0, 0.25, 0.5 and 0.75. Without the factor 1.0 the division
        // would be one of integers and give 0 throughout.
        for (int index = 0; index < count; ++index)
            plan.push_back({run, option, options.seed + index, 1.0 * index / count});
    };
    add(MonkeyTrial, "actions", options.actions, ActionsPerMonkeyTrial);
    add(KillTrial, "kills", options.kills, KillsPerKillTrial);
    add(DamageTrial, "damaged", options.damaged, 1);
    // Stable, so that trials of equal share keep the order in which their kinds were added above.
    std::ranges::stable_sort(plan, {}, &PlannedTrial::share);
    return plan;
}

void RunTrial(const PlannedTrial& planned, const StressOptions& options, const std::string& stagesFolder,
              Tally& counts) {
    Trial trial(static_cast<std::uint64_t>(planned.number), stagesFolder, counts);
    trial.shotFile = options.shotFile;
    try {
        planned.run(trial);
    } catch (const std::exception& error) {
        ++counts[Counted::Faults];
        // The amount of 1 rounds up to a single trial in PlanTrials, and the seed becomes its
        // number.
        fmt::print("FAULT: {}\n    again: stress --actions 0 --kills 0 --damaged 0 --{} 1 --seed {}\n    {}\n",
                   error.what(), planned.option, planned.number, trial.story);
        // A worker has an output buffer of its own; flushing shows the fault at once, even if the
        // worker is later cut off.
        std::fflush(stdout);
    }
}

/// One that the copies of this process share with it. It lasts as long as the process.
std::atomic<std::size_t>& NewSharedCounter() {
    // An ordinary variable would be copied into each worker, and all of them would run the same
    // trials.
    void* memory =
        mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) Fail("there is no memory to share with the workers");
    return *new (memory) std::atomic<std::size_t>(0);
}

Tally RunTrials(const StressOptions& options) {
    const std::vector<PlannedTrial> plan = PlanTrials(options);
    const std::time_t start = std::time(nullptr);
    // Asked only before a trial starts, so one that is under way is finished even past the limit.
    const auto isLate = [&] {
        return options.minutes > 0 && std::difftime(std::time(nullptr), start) > options.minutes * 60;
    };
    std::atomic<std::size_t>& next = NewSharedCounter();
    std::vector<Child> workers;
    workers.reserve(static_cast<std::size_t>(options.jobs));
    for (int job = 0; job < options.jobs; ++job) {
        workers.emplace_back([&](Report& report) {
            // Each worker has its own folder, so that trials running side by side do not share
            // their stages.
            const TemporaryFolder stages;
            // The atomic step gives an index to one worker alone: with 4 jobs the first four
            // indices are 0 to 3, and whichever worker is done first takes 4.
            for (std::size_t index = next++; index < plan.size() && !isLate(); index = next++) {
                RunTrial(plan[index], options, stages.path, report.counts);
            }
        });
    }
    Tally counts;
    for (const Child& worker : workers) {
        const Report report = worker.Join();
        // An exception from a trial is caught in RunTrial and arrives as a count. A fault here is
        // the worker's own, and ends the run rather than give totals that lack its trials.
        if (!report.fault.empty()) Fail("a worker failed: {}", report.fault);
        AddTo(counts, report.counts);
    }
    return counts;
}

int Stress(const std::vector<std::string>& arguments) {
    StressOptions options;
    if (const std::optional<int> status = options.Parse(arguments)) return *status;
    Log::SetConsoleLevel(LogLevel::Error);
    const Tally counts = RunTrials(options);
    if (options.showsReach) {
        for (const auto& [what, count] : counts) fmt::print("{:>9}  {}\n", count, what);
    }
    for (const std::string& what : {Counted::Actions, Counted::Kills, Counted::DamagedSaves, Counted::Faults}) {
        fmt::print("{}: {}\n", what, CountOf(counts, what));
    }
    return CountOf(counts, Counted::Faults) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Stays a failure unless Stress returns, so an exception that cuts it short cannot pass for
    // success.
    int status = EXIT_FAILURE;
    Guarded([&] { status = Stress({argv + 1, argv + argc}); });
    return status;
}
