/*
 * Blends animator parameters, keeps one delayed call per character, and runs the timed and victory
 * states. The states reach the animator through their character, so it must be wired or found by
 * `Created`. Base `Enter` and `Exit` run first, so the announcement goes out before a state's own
 * changes.
 */
#include "framework/character/Character.h"

#include "engine/base/Random.h"
#include "engine/time/Time.h"

namespace {

constexpr float DampSeconds = 0.1f;
constexpr int VictoryTypes = 12;

Routine CallLater(float time, Action callback) {
    co_await Seconds(time);
    if (time <= 0) co_await NextFrame();
    if (callback) callback();
}

}  // namespace

void Character::Created() {
    Unit::Created();
    if (!anim) anim = Owner().FindBelow<Animator>();
    if (!anim) Fail("{} => Animator is not exist!!!", Owner().name);
}

void Character::SetAnimationFloat(const std::string& param, float value, bool force) {
    // Exponential smoothing keeps the pace independent of the frame rate: a frame of 0.1 s closes
    // about 63% of the gap.
    const float share = 1 - std::exp(-Time::Delta() / DampSeconds);
    anim->SetFloat(param, force ? value : Lerp(anim->GetFloat(param), value, share));
}

void Character::ResetTriggerAnimation(const std::vector<std::string>& params) {
    for (const std::string& param : params) anim->ResetTrigger(param);
}

void Character::DelayCall(float time, Action callback) {
    StopTask(delayedCall_);
    delayedCall_ = StartRoutine(CallLater(time, std::move(callback)));
}

// Since the elapsed time is kept, a state entered again after running out calls `OnDone` on its
// first update.
void TimerFiniteState::Enter(const StateData& data) {
    CharacterFinitState::Enter(data);
    isTimeOut = false;
}

void TimerFiniteState::DoUpdate() {
    if (isTimeOut) return;
    isTimeOut = elapsedTime >= totalTime;
    // Time is tested before it advances: with a total of 1 and frames of 0.5, two updates report 0
    // and 0.5, and the third only calls `OnDone`.
    if (isTimeOut) return OnDone();

    const float progress = Clamp01(elapsedTime / (totalTime > 0 ? totalTime : 1));
    PostEvent(EventID::OnFSMStateUpdate, MessageFSMUpdate{this, progress, elapsedTime, totalTime});
    elapsedTime += Time::Delta();
}

void VictoryFiniteState::Enter(const StateData& data) {
    CharacterFinitState::Enter(data);
    character->SetAnimationFloat(victoryTypeParam, Random::Cosmetic().Int(0, VictoryTypes));
    character->ResetTriggerAnimation({victoryParam});
    character->TriggerAnimation(victoryParam);
}

void VictoryFiniteState::Exit() {
    CharacterFinitState::Exit();
    character->ResetTriggerAnimation({victoryParam});
}
