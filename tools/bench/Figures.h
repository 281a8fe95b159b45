/// Clocks, series of readings, and the report that sets each figure beside its budget.
#pragma once

#include <ctime>
#include <string_view>
#include <vector>

constexpr double MillisecondsPerSecond = 1000;
constexpr double BytesPerMegabyte = 1024 * 1024;

/// The time on one of the system's clocks: the wall's, or the processor time of a thread or a process.
double SecondsOn(clockid_t clock = CLOCK_MONOTONIC);
void Sleep(double seconds);

template <class Call>
double MillisecondsFor(clockid_t clock, Call call) {
    const double start = SecondsOn(clock);
    call();
    return (SecondsOn(clock) - start) * MillisecondsPerSecond;
}

template <class Call>
double MillisecondsFor(Call call) {
    return MillisecondsFor(CLOCK_MONOTONIC, call);
}

class Series {
public:
    void Add(double value) { values_.push_back(value); }
    double Mean() const;
    /// The reading that this share of them does not exceed.
    double Quantile(double share) const;
    double Median() const { return Quantile(0.5); }
    double P99() const { return Quantile(0.99); }
    double Worst() const { return Quantile(1); }

private:
    std::vector<double> values_;
};

namespace Report {

void Heading(std::string_view text);
/// A figure without a budget.
void Note(std::string_view name, double value, std::string_view unit);
void AtMost(double budget, std::string_view name, double value, std::string_view unit);
void AtLeast(double budget, std::string_view name, double value, std::string_view unit);
int MissedCount();

}  // namespace Report
