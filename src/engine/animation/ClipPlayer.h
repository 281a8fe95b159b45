/// The keyframe player of rigs and animators. It reads the game clock when asked, so a clip that nobody looks at costs
/// nothing.
#pragma once

#include "engine/animation/ClipSet.h"

class ClipPlayer {
public:
    explicit ClipPlayer(std::shared_ptr<const ClipSet> set);

    const ClipSet& Set() const { return *set_; }
    const AnimationClip& Current() const { return *clip_; }

    /// From its beginning, fading out of the present pose.
    void Play(const AnimationClip& clip, bool loops);
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    /// Laps of the clip played so far: 1 at its end, and beyond that when it loops.
    float Progress() const { return static_cast<float>(Elapsed() / clip_->length); }
    void SetProgress(float laps);
    /// A clip that does not loop has ended and its fade is over: the pose will not change any more.
    bool IsAtRest() const;

    /// One entry for each part.
    const std::vector<PartPose>& Sample();

private:
    double Elapsed() const;
    float ClipTime() const;
    float FadeShare() const;

    std::shared_ptr<const ClipSet> set_;
    const AnimationClip* clip_;
    bool loops_;
    float speed_ = 1;
    double markedAt_;  // The game time at which `elapsedAtMark_` held.
    double elapsedAtMark_ = 0;
    double fadeStart_ = 0;
    std::vector<PartPose> fadingOut_;
    std::vector<PartPose> poses_;
};
