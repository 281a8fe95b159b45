/*
 * Moves a tween through its delay, its start, its laps and its end. Advance uses up the delay,
 * calls Begin, then lets the virtual Step consume what time is left; when Step answers true,
 * Complete sets the final value and runs the callback. A sequence replaces Step with one that
 * advances the tweens of its front step and drops that step once none of them runs.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace {

/// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr double Tolerance = 1e-5;

bool StillRuns(const Handle<Tween>& tween) { return tween && tween->IsRunning(); }

}  // namespace

Tween::Tween(const Tracked& target, float duration, Prepare prepare)
    : target_(&target), id_(&target), prepare_(std::move(prepare)), duration_(duration) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    loops_ = count;
    loop_ = loop;
    return *this;
}

Tween& Tween::SetUnscaled() {
    isUnscaled_ = true;
    return *this;
}

Tween& Tween::SetId(const Tracked& id) {
    id_ = &id;
    return *this;
}

Tween& Tween::OnStart(Action call) {
    onStart_ = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(Action call) {
    onComplete_ = std::move(call);
    return *this;
}

void Tween::Begin() {
    // Complete calls this too, for a tween that is ended during its delay, so the flag keeps the
    // preparation and callback from running twice.
    if (std::exchange(hasBegun_, true)) return;
    if (prepare_) apply_ = prepare_();
    if (onStart_) onStart_();
}

void Tween::Advance(float seconds) {
    // Time beyond the delay goes to the tween itself: 0.1 s of delay and a 0.25 s frame leave 0.15
    // s for Step.
    const float waited = std::min(delay_, seconds);
    delay_ -= waited;
    if (delay_ > Tolerance) return;
    Begin();
    if (IsRunning() && Step(seconds - waited)) Complete();
}

bool Tween::Step(float seconds) {
    elapsed_ += seconds;
    // A duration of zero ends here even with endless loops, before the divisions below.
    if (duration_ <= 0 || (loops_ != Forever && elapsed_ + Tolerance >= duration_ * static_cast<float>(loops_)))
        return true;

    const auto lap = static_cast<long>(elapsed_ / duration_);
    const auto share = static_cast<float>(elapsed_ / duration_ - static_cast<double>(lap));
    // Odd yoyo laps run backwards: 1.25 s into laps of 1 s is lap 1, share 0.25, eased at 0.75.
    if (apply_) apply_(Eased(ease_, loop_ == Loop::Yoyo && lap % 2 == 1 ? 1 - share : share));
    return false;
}

void Tween::Complete() {
    if (!IsRunning()) return;
    // Set before any callback runs, so that a callback which completes this tween again returns at
    // once.
    isOver_ = true;
    Begin();
    if (apply_) apply_(loop_ == Loop::Yoyo && loops_ % 2 == 0 ? 0.f : 1.f);
    if (onComplete_) onComplete_();
}

Sequence& Sequence::Append(Tween& tween) {
    steps_.emplace_back();
    return Join(tween);
}

Sequence& Sequence::Join(Tween& tween) {
    if (steps_.empty()) steps_.emplace_back();
    tween.isInSequence_ = true;
    steps_.back().emplace_back(tween);
    return *this;
}

bool Sequence::Step(float seconds) {
    while (!steps_.empty() && IsRunning()) {
        // A copy, because a callback may append to the sequence or kill it, which changes `steps_`
        // during the loop.
        const std::vector<Handle<Tween>> step = steps_.front();
        for (const Handle<Tween>& tween : step) {
            if (StillRuns(tween)) tween->Advance(seconds);
        }
        if (steps_.empty() || std::ranges::any_of(step, StillRuns)) break;
        steps_.pop_front();
        // The next step begins in this same pass, but at its own start; time left over is not
        // carried on.
        seconds = 0;
    }
    return steps_.empty();
}

void Sequence::KillSteps() {
    for (const auto& step : std::exchange(steps_, {})) {
        for (Tween* tween : step) {
            if (tween) tween->Kill();
        }
    }
}

void Sequence::Kill() {
    Tween::Kill();
    KillSteps();
}

void Sequence::Complete() {
    for (const auto& step : std::exchange(steps_, {})) {
        for (Tween* tween : step) {
            if (tween) tween->Complete();
        }
    }
    Tween::Complete();
}
