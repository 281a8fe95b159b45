/// Reports an animator state as events: its beginning, one chosen moment in it, and its end.
#pragma once

#include "engine/animation/Animator.h"
#include "framework/events/EventDispatcher.h"

enum class AnimationID { None, Attack, GetSlap, Sad };
enum class AnimationState { Enter, Exit, Trigger };

struct MessageAnimator {
    AnimationID animId = AnimationID::None;
    Handle<Object> source;
    AnimationState state = AnimationState::Enter;
};

class AnimationStateMachine : public StateBehaviour {
public:
    AnimationID animID = AnimationID::None;
    /// A share of the clip's length.
    float triggerAt = 0;
    bool isTrigger = false;
    /// The animator's object unless it is wired.
    Handle<Object> source;

    void StateEntered(Animator& animator) override {
        if (!source) source = animator.Owner();
        Post(AnimationState::Enter);
        isTrigger = false;
        StateUpdated(animator, 0);
    }
    void StateUpdated(Animator&, float progress) override {
        if (progress >= triggerAt && !std::exchange(isTrigger, true)) Post(AnimationState::Trigger);
    }
    void StateLeft(Animator&) override { Post(AnimationState::Exit); }

private:
    void Post(AnimationState state) const {
        if (EventDispatcher* dispatcher = EventDispatcher::Existing()) {
            dispatcher->PostEvent(EventID::OnAnimatorTrigger, MessageAnimator{animID, source, state});
        }
    }
};
