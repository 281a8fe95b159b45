/*
 * Reads the system's clocks, sums up series of readings and prints the report line by line. A
 * figure with a budget passes through a verdict, which also counts the misses for whoever asks at
 * the end. That count belongs to the process, so budgets have to be checked in the one that reads
 * it, not in a forked copy.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <thread>

#include "engine/base/Log.h"

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// An empty series gives NaN here, while Quantile fails.
double Series::Mean() const {
    return std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

double Series::Quantile(double share) const {
    if (values_.empty()) Fail("nothing was measured");
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // The rank is rounded up, so the answer is a reading that was taken, never a mean of two. Of 4
    // readings the median is at ceil(0.5 * 3) = 2, the upper of the middle ones.
    return sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size() - 1)))];
}

namespace Report {
namespace {

int missedCount = 0;

void PrintLine(std::string_view name, double value, std::string_view unit, std::string_view verdict) {
    fmt::print("  {:<52}{:>10.4g} {:<6}{}\n", name, value, unit, verdict);
    std::fflush(stdout);
}

// A value equal to its budget meets it. NaN, as from dividing 0 by 0, meets neither kind of limit
// and counts as missed.
std::string Verdict(std::string_view limit, double budget, bool isMet) {
    missedCount += isMet ? 0 : 1;
    return fmt::format("{:<8} {:<6g}{}", limit, budget, isMet ? "ok" : "MISSED");
}

}  // namespace

void Heading(std::string_view text) {
    double load = 0;
    // The average over the last minute; it stays 0 if the system does not tell.
    getloadavg(&load, 1);
    fmt::print("\n{} (load {:.1f} on {} cores)\n", text, load, std::thread::hardware_concurrency());
    std::fflush(stdout);
}

void Note(std::string_view name, double value, std::string_view unit) { PrintLine(name, value, unit, ""); }

void AtMost(double budget, std::string_view name, double value, std::string_view unit) {
    PrintLine(name, value, unit, Verdict("at most", budget, value <= budget));
}

void AtLeast(double budget, std::string_view name, double value, std::string_view unit) {
    PrintLine(name, value, unit, Verdict("at least", budget, value >= budget));
}

int MissedCount() { return missedCount; }

}  // namespace Report
