#include "engine/animation/ClipPlayer.h"

#include "engine/time/Time.h"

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

double ClipPlayer::Elapsed() const { return elapsedAtMark_ + (Time::Now() - markedAt_) * speed_; }

float ClipPlayer::ClipTime() const {
    const double laps = Elapsed() / clip_->length;
    return static_cast<float>(loops_ ? laps - std::floor(laps) : std::clamp(laps, 0.0, 1.0)) * clip_->length;
}

float ClipPlayer::FadeShare() const {
    return fadingOut_.empty() || set_->blend <= 0 ? 1
                                                  : Clamp01(static_cast<float>(Time::Now() - fadeStart_) / set_->blend);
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
