/// The base of everything that gives a scene object its look or its behaviour.
#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/base/Signal.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/SceneNode.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

class Collider;
class Object;

class Component : public Tracked {
public:
    /// Not yet set in the constructor; use `Created`.
    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in its scene: between the `Enabled` and `Disabled` calls.
    bool IsLive() const { return isLive_; }
    /// Takes this component off its object at the end of the frame, or of the frame `delay` seconds from now.
    void Remove(float delay = 0);

    /// Runs `routine` at once up to its first wait. It stops when the object is deactivated, and does not start on an
    /// inactive one.
    Handle<Task> StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call` after `seconds` of game time. Unlike a routine, a delayed call outlasts a deactivation.
    Handle<Task> CallAfter(float seconds, Action call);
    template <class T>
    Handle<Task> CallAfter(float seconds, void (T::*method)()) {
        return CallAfter(seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void CancelDelayedCalls();

    /// Runs `undo` right after the next `Disabled` call.
    void WhenDisabled(Action undo) { undos_.push_back(std::move(undo)); }

    /// Takes the per-frame call off the list, from the end of this frame until `ResumeUpdates`, so that a component
    /// that waits for a press or an event costs nothing meanwhile. It stays off when the component is enabled again.
    void PauseUpdates() { Leave(Agenda::Update); }
    /// Lists the per-frame call again; in the update phase it comes in the same frame, after those listed before.
    void ResumeUpdates() { Rejoin(Agenda::Update); }
    /// The same for the after-frame call.
    void PauseAfterFrames() { Leave(Agenda::AfterFrame); }
    void ResumeAfterFrames() { Rejoin(Agenda::AfterFrame); }

    // The primary pointer on one of the object's colliders. Drag (every frame) and release go to whatever took the
    // press.
    virtual void PointerDown() {}
    virtual void PointerDrag() {}
    virtual void PointerUp() {}
    virtual void PointerExit() {}

    // Contacts of the object's colliders, reported after each physics step.
    virtual void TriggerBegin(Collider& /*other*/) {}
    virtual void TriggerStay(Collider& /*other*/) {}
    virtual void TriggerEnd(Collider& /*other*/) {}
    virtual void CollisionBegin(Collider& /*other*/) {}

    /// A call by name, from `Object::Send`. Answers whether this component has an action of that name.
    virtual bool Receive(std::string_view /*action*/, std::optional<float> /*argument*/) { return false; }

    virtual void ApplicationPaused(bool /*isPaused*/) {}
    virtual void ApplicationQuit() {}

protected:
    /// When the component is added, and when its object gets another parent or another place among its siblings;
    /// active or not.
    virtual void Attached() {}
    /// Once, when the object first becomes active. The fields are wired by then.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first frame in which the component is live.
    virtual void FirstFrame() {}
    virtual void Disabled() {}
    /// Once, and only after `Created`. Handles to whatever is destroyed together with this still read.
    virtual void Destroyed() {}

private:
    friend class Object;
    friend class World;

    // The recurring calls. One that is not overridden takes itself off the list, so idle components cost nothing.
    virtual void PhysicsStep() { Leave(Agenda::PhysicsStep); }
    virtual void Update() { Leave(Agenda::Update); }
    virtual void AfterFrame() { Leave(Agenda::AfterFrame); }
    void Leave(Agenda::Phase phase) {
        ignores_.set(phase);
        Agenda::Get().leaving.set(phase);
    }

    /// Makes whichever of the `Created`, `Enabled` and `Disabled` calls the present state asks for.
    void Refresh();
    void JoinAgenda();
    void Rejoin(Agenda::Phase phase);
    void Finish();

    /// Runs one of this component's calls; an error is logged with the object's path.
    template <class Call>
    void Guard(Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Report(error);
        }
    }
    void Report(const std::exception& error) const;

    Object* owner_ = nullptr;
    const SceneNode* node_ = nullptr;  // The owner too.
    std::vector<Handle<Task>> routines_;
    std::vector<Handle<Task>> delayedCalls_;
    std::vector<Action> undos_;
    std::bitset<Agenda::PhaseCount> ignores_;
    std::bitset<Agenda::PhaseCount> listed_;
    bool isEnabled_ = true;
    bool isLive_ = false;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isFinished_ = false;
};
