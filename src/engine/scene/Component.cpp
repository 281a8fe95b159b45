/*
 * Turns the switches of a component and its object into lifecycle calls. `SetEnabled` and `Finish`
 * change a flag and leave the rest to `Refresh`, which compares the wanted state with `isLive_`
 * and acts on a difference. Going live joins the agenda's lists; leaving only marks them for
 * pruning. Routines and delayed calls are remembered by handle, so they can be stopped together.
 */
#include "engine/scene/Component.h"

#include <algorithm>

namespace {

Task& Remember(Task& task, std::vector<Handle<Task>>& tasks) {
    // Drops handles whose task is gone, so the list does not grow with every task ever started.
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
        Agenda::Get().doomedComponents.emplace_back(this);
    }
}

Handle<Task> Component::StartRoutine(Routine routine) {
    if (!node_->IsActiveInScene()) return {};
    Task& task = Remember(Scheduler::Get().Add(*this, std::move(routine)), routines_);
    // Begun only once it is remembered, so a routine that stops all routines in its first stretch
    // reaches itself too.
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
    // Does not ask for `isEnabled_`: a disabled component on an active object is still created,
    // once.
    if (node_->IsActiveInScene() && !isCreated_ && !isFinished_) {
        isCreated_ = true;
        Guard([this] { Created(); });
    }
    // Disabling the component alone leaves its routines running; only an inactive object stops
    // them.
    if (!node_->IsActiveInScene()) StopAllRoutines();

    const bool isLive = isEnabled_ && !isFinished_ && node_->IsActiveInScene();
    if (isLive == isLive_) return;
    // Set before the calls below, so a nested `Refresh` compares with the new state and does not
    // repeat them.
    isLive_ = isLive;
    node_->NoteChange();
    if (isLive) {
        JoinAgenda();
        Guard([this] { Enabled(); });
    } else {
        if (Agenda::Exists()) Agenda::Get().leaving.set();
        // Taken out first, so an undo added during `Disabled` waits for the next time.
        const std::vector<Action> undos = std::exchange(undos_, {});
        Guard([this] { Disabled(); });
        for (const Action& undo : undos) Guard(undo);
    }
}

void Component::JoinAgenda() {
    Agenda& agenda = Agenda::Get();
    if (!isStarted_) agenda.unstarted.emplace_back(this);
    for (std::size_t phase = 0; phase < agenda.phases.size(); ++phase) {
        // A component that left and came back before pruning is still listed, and a second entry
        // would call it twice.
        if (listed_[phase] || ignores_[phase]) continue;
        listed_.set(phase);
        agenda.phases[phase].emplace_back(this);
    }
}

void Component::Rejoin(Agenda::Phase phase) {
    ignores_.reset(phase);
    if (!isLive_ || listed_[phase]) return;
    listed_.set(phase);
    Agenda::Get().phases[phase].emplace_back(this);
}

void Component::Finish() {
    if (std::exchange(isFinished_, true)) return;
    Refresh();
    // A component whose object was never active gets no `Destroyed`, as it had no `Created`.
    if (isCreated_) Guard([this] { Destroyed(); });
}

void Component::Report(const std::exception& error) const {
    Log::Error("{} on {}: {}", TypeName(typeid(*this)), node_->Path(), error.what());
}
