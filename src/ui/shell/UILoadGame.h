/// The overlay that covers the screen while a scene loads. Each of its displays is optional.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/panels/UIAnimation.h"

class Slider;

class UILoadGame : public Component {
public:
    /// As the `process` of `Process`: one step further.
    static constexpr float Step = -1;

    static inline Handle<UILoadGame> instance;

    Handle<Label> statusLabel;
    Handle<Label> percentLabel;
    Handle<Image> logo;
    Sprite logo_android;
    Sprite logo_ios;
    Handle<Image> imageTimer;
    Handle<Slider> processSlider;
    Handle<UIAnimation> anim;

    /// Shows the overlay from 0 %, or hides it. `actionOnDone` runs when the animation ends.
    static void Init(bool show, Action actionOnDone = {});
    static void Hide() { Init(false); }
    static void ResetView();

    /// From 0 to 1, or a little beyond.
    static float currentProcess() { return instance->currentProcess_; }
    /// Goes to the share `process` of the way from `start` to `end`. An empty status stands for the usual one.
    static void Process(float start, float end, float process, std::string_view status = {});
    static void SetStatus(std::string_view status);
    /// Runs the progress back to 0. `actionOnDone` runs only after an `autoHide`.
    static Routine DoRollBack(Action actionOnDone, bool autoHide, std::string status);

private:
    void Created() override { instance = this; }
    void FirstFrame() override;

    void ShowBars() const;
    void ShowPercent(std::string_view text) const;

    float currentProcess_ = 0;
};
