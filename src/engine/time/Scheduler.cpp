#include "engine/time/Scheduler.h"

#include "engine/time/Time.h"

namespace {

/// Keeps a wait of a whole number of frames from slipping to the next through rounding.
constexpr double Tolerance = 1e-5;

double ClockOf(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::GameTime: return Time::Now();
        case Wait::Kind::RealTime: return Time::RealNow();
        default: return static_cast<double>(Time::Frame());
    }
}

Routine Delayed(float seconds, Action call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Task& Scheduler::CallAfter(const Tracked& owner, float seconds, Action call) {
    Task& task = Add(owner, Delayed(seconds, std::move(call)));
    Begin(task);
    return task;
}

Task& Scheduler::Add(const Tracked& owner, Routine routine) {
    return *tasks_.emplace_back(new Task(owner, std::move(routine)));
}

void Scheduler::Resume(Task& task, bool wasDue) {
    bool isWaiting = false;
    Guarded([&] { isWaiting = task.routine_.Resume(); });
    if (!isWaiting) return task.Stop();

    const Wait wait = task.routine_.Waiting();
    if (wait.kind == Wait::Kind::NextFrame || wait.kind == Wait::Kind::EndOfFrame) {
        task.due_ = ClockOf(wait.kind) + 1;
    } else {
        // Counting from when the last wait was due, not from the frame that noticed, is what prevents drift.
        const bool continues = wasDue && wait.kind == task.waitsFor_;
        task.due_ = (continues ? task.due_ : ClockOf(wait.kind)) + wait.seconds;
    }
    task.waitsFor_ = wait.kind;
}

void Scheduler::RunDue() {
    // The clocks stand still within a frame, so they are read once.
    const Clocks clocks = ClocksNow();
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        Task& task = *tasks_[index];
        while (IsDue(task, clocks)) Resume(task, true);
    }
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        Task& task = *tasks_[index];
        if (task.waitsFor_ == Wait::Kind::EndOfFrame && task.IsRunning()) Resume(task, false);
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

Scheduler::Clocks Scheduler::ClocksNow() {
    Clocks clocks{};
    for (const Wait::Kind kind : {Wait::Kind::NextFrame, Wait::Kind::GameTime, Wait::Kind::RealTime})
        clocks[static_cast<std::size_t>(kind)] = ClockOf(kind);
    return clocks;
}

bool Scheduler::IsDue(const Task& task, const Clocks& clocks) {
    return task.waitsFor_ != Wait::Kind::EndOfFrame &&
           task.due_ <= clocks[static_cast<std::size_t>(task.waitsFor_)] + Tolerance && task.IsRunning();
}
