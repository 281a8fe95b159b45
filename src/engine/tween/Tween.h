/// A value that changes over time. A tween starts by itself in the frame's tween step, and ends with its target.
/// Keep a `Handle<Tween>` to reach it later.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/tween/Ease.h"

class Tween : public Tracked {
public:
    /// Gets the eased share of the way, from 0 to 1.
    using Apply = std::function<void(float share)>;
    /// Runs when the delay is over, so that it reads the start value of that moment.
    using Prepare = std::function<Apply()>;

    static constexpr int Forever = -1;
    enum class Loop { Restart, Yoyo };

    Tween(const Tracked& target, float duration, Prepare prepare);

    /// The default is `OutQuad`.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    /// Runs on real time, whatever the time scale.
    Tween& SetUnscaled();
    /// A second key for `Tweens::Kill`. The tween ends with it too, so give the component whose callbacks it holds.
    Tween& SetId(const Tracked& id);
    Tween& OnStart(Action call);
    Tween& OnComplete(Action call);

    /// Stops where it is, without the completion callback.
    virtual void Kill() { isOver_ = true; }
    /// Jumps to the end and runs the callbacks that are still due.
    virtual void Complete();
    bool IsRunning() const { return !isOver_ && target_ && id_; }

protected:
    /// Moves on by `seconds` after the delay; answers whether the end is reached.
    virtual bool Step(float seconds);

private:
    friend class Sequence;
    friend class Tweens;

    void Advance(float seconds);
    void Begin();

    Handle<const Tracked> target_;
    Handle<const Tracked> id_;
    Prepare prepare_;
    Apply apply_;
    Action onStart_;
    Action onComplete_;
    float duration_;
    float delay_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    Loop loop_ = Loop::Restart;
    Ease ease_ = Ease::OutQuad;
    bool isUnscaled_ = false;
    bool isInSequence_ = false;
    bool hasBegun_ = false;
    bool isOver_ = false;
};

/// Tweens that run one after another. More can be appended while it runs; it completes when it has run out.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target) : Tween(target, 0, {}) {}
    ~Sequence() override { KillSteps(); }

    Sequence& Append(Tween& tween);
    /// Runs beside the tween appended last.
    Sequence& Join(Tween& tween);

    void Kill() override;
    void Complete() override;

private:
    bool Step(float seconds) override;
    void KillSteps();

    std::deque<std::vector<Handle<Tween>>> steps_;
};
