/// Resumes waiting routines when their time has come. Delayed calls are routines too.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Signal.h"
#include "engine/time/Routine.h"

/// A started routine or a pending delayed call.
class Task : public Tracked {
public:
    /// The routine goes no further than its next wait, so it is safe for a routine to stop itself.
    void Stop() { isStopped_ = true; }
    bool IsRunning() const { return !isStopped_ && owner_; }

private:
    friend class Scheduler;

    Task(const Tracked& owner, Routine routine) : owner_(&owner), routine_(std::move(routine)) {}

    Handle<const Tracked> owner_;
    Routine routine_;
    Wait::Kind waitsFor_ = Wait::Kind::NextFrame;
    double due_ = 0;  // A time or a frame number, by `waitsFor_`.
    bool isStopped_ = false;
};

/// Stops the task, if it still exists.
inline void StopTask(Handle<Task> task) {
    if (task) task->Stop();
}

class Scheduler : public Service<Scheduler> {
public:
    /// Adds a task that has not run yet; `Begin` runs it up to its first wait. It ends with `owner`.
    Task& Add(const Tracked& owner, Routine routine);
    static void Begin(Task& task) { Resume(task, false); }
    Task& CallAfter(const Tracked& owner, float seconds, Action call);

    void RunDue();
    void RunEndOfFrame();

private:
    /// By `Wait::Kind`; that of the end of the frame is not read.
    using Clocks = std::array<double, 4>;

    static void Resume(Task& task, bool wasDue);
    static Clocks ClocksNow();
    static bool IsDue(const Task& task, const Clocks& clocks);

    std::vector<std::unique_ptr<Task>> tasks_;
};
