#include "engine/animation/ClipPlayer.h"

#include "engine/time/Time.h"

namespace {

/// The game time since `moment`, to the microsecond. The clock's rounding differs with how far it has run, and the same
/// span must give the same pose whenever it began: a replayed level's swinging cage moves as a fresh start's.
double Since(double moment) {
    constexpr double Grain = 1e-6;
    return std::round((Time::Now() - moment) / Grain) * Grain;
}

}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<const ClipSet> set)
    : set_(std::move(set)), clip_(set_->start), loops_(clip_->loops), markedAt_(Time::Now()) {}

void ClipPlayer::Play(const AnimationClip& clip, bool loops) {
    // What has never been shown has nothing to fade from.
    if (!poses_.empty()) fadingOut_ = Sample();
    fadeStart_ = Time::Now();
    clip_ = &clip;
    loops_ = loops;
    SetProgress(0);
}

void ClipPlayer::SetSpeed(float speed) {
    elapsedAtMark_ = Elapsed();
    markedAt_ = Time::Now();
    speed_ = speed;
}

void ClipPlayer::SetProgress(float laps) {
    elapsedAtMark_ = laps * clip_->length;
    markedAt_ = Time::Now();
}

bool ClipPlayer::IsAtRest() const {
    return (clip_->tracks.empty() || (!loops_ && Progress() >= 1)) && FadeShare() == 1;
}

double ClipPlayer::Elapsed() const { return elapsedAtMark_ + Since(markedAt_) * speed_; }

float ClipPlayer::ClipTime() const {
    const double laps = Elapsed() / clip_->length;
    return static_cast<float>(loops_ ? laps - std::floor(laps) : std::clamp(laps, 0.0, 1.0)) * clip_->length;
}

float ClipPlayer::FadeShare() const {
    return fadingOut_.empty() || set_->blend <= 0 ? 1 : Clamp01(static_cast<float>(Since(fadeStart_)) / set_->blend);
}

const std::vector<PartPose>& ClipPlayer::Sample() {
    set_->Sample(*clip_, ClipTime(), poses_);
    const float share = FadeShare();
    for (std::size_t index = 0; share < 1 && index < poses_.size(); ++index) {
        const PartPose& from = fadingOut_[index];
        PartPose& pose = poses_[index];
        pose.offset = Lerp(from.offset, pose.offset, share);
        pose.rotation += std::remainder(from.rotation - pose.rotation, 360.f) * (1 - share);
        pose.scale = Lerp(from.scale, pose.scale, share);
        pose.alpha = Lerp(from.alpha, pose.alpha, share);
    }
    return poses_;
}
