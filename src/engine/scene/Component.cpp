#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

Task& Remember(Task& task, std::vector<Handle<Task>>& tasks) {
    std::erase_if(tasks, [](const Handle<Task>& earlier) { return !earlier; });
    tasks.emplace_back(task);
    return task;
}

void StopAll(std::vector<Handle<Task>>& tasks) {
    std::ranges::for_each(tasks, StopTask);
    tasks.clear();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Refresh();
}

void Component::Remove(float delay) {
    if (delay > 0) {
        Scheduler::Get().CallAfter(*this, delay, [this] { Remove(); });
    } else {
        World::Get().Doom(*this);
    }
}

Handle<Task> Component::StartRoutine(Routine routine) {
    if (!owner_->IsActiveInScene()) return {};
    Task& task = Remember(Scheduler::Get().Add(*this, std::move(routine)), routines_);
    Scheduler::Begin(task);
    return task;
}

void Component::StopAllRoutines() { StopAll(routines_); }

Handle<Task> Component::CallAfter(float seconds, Action call) {
    return Remember(Scheduler::Get().CallAfter(*this, seconds, std::move(call)), delayedCalls_);
}

void Component::CancelDelayedCalls() { StopAll(delayedCalls_); }

// Any of the calls may switch the object or the component again, so the state is read afresh after each.
void Component::Refresh() {
    if (owner_->IsActiveInScene() && !isCreated_ && !isFinished_) {
        isCreated_ = true;
        Guard([this] { Created(); });
    }
    if (!owner_->IsActiveInScene()) StopAllRoutines();

    const bool isLive = isEnabled_ && !isFinished_ && owner_->IsActiveInScene();
    if (isLive == isLive_) return;
    isLive_ = isLive;
    if (isLive) {
        World::Get().List(*this);
        Guard([this] { Enabled(); });
    } else {
        const std::vector<Action> undos = std::exchange(undos_, {});
        Guard([this] { Disabled(); });
        for (const Action& undo : undos) Guard(undo);
    }
}

void Component::Finish() {
    if (std::exchange(isFinished_, true)) return;
    Refresh();
    if (isCreated_) Guard([this] { Destroyed(); });
}

void Component::Report(const std::exception& error) const {
    Log::Error("{} on {}: {}", TypeName(typeid(*this)), owner_->Path(), error.what());
}
