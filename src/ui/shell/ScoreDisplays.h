/// The displays of the play statistics: a banner, the score with its combo, and the user record's level.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "framework/Enums.h"

class Label;
class Tween;
class UiRect;

/// A large text that appears, stays and fades. Its `Zoom` style moves it in depth.
class UIPerfectToast : public Component {
public:
    static inline Handle<UIPerfectToast> instance;

    UIAnimType type = UIAnimType::Zoom;
    /// Where the `Scale` style drifts to as it fades; at 0 it shrinks instead.
    float maxTranY = 100;
    Handle<Label> textMes;
    Handle<UiRect> textMesRectTransform;

    /// With `waitAnimation` no other message may interrupt this one. A clear colour stands for the label's own.
    void Show(std::string_view mes, float timeAutoHide = 1.5f, bool waitAnimation = false,
              Color color = Color::Clear());

private:
    void Created() override;

    void PlayScale(float startScale);
    void PlayZoom(float startDepth);
    /// Runs `enter` as the text fades in to `alpha`, and `leave` as it fades out.
    void Play(float alpha, Tween& enter, Tween& leave);

    Color textColor_;
    float beginTranY_ = 0;
    float timeIn_ = 0.25f;
    float timeDelay_ = 0.25f;
    bool isAnimation_ = false;
    bool waitAnimationDone_ = false;
};

class UIScore : public Component {
public:
    static inline Handle<UIScore> instance;

    Handle<Label> scoreTxt;
    Handle<Object> scoreTxtTransform;
    Handle<Label> comboTxt;
    Handle<Object> comboTxtTransform;
    Handle<UIPerfectToast> perfectToast;
    UIAnimType type = UIAnimType::Scale;
    /// The record has been announced.
    bool isShowHighScore = false;
    int combo = 0;

    void OnScoreChanged(int value);
    void GameStatistics_OnPerfectChanged(int perfect);
    void SetComboScaleAnimation(int currentCombo, float delay);
    void SetComboZoomAnimation(int currentCombo, float delay);
    void ShowToastPerfect(std::string_view rank, float timeAutoHide, bool waitAnimation);

private:
    void Created() override;

    /// Answers whether there is a combo to show.
    bool WriteCombo(int currentCombo, std::string_view none);
};

class UIInfo : public Component {
public:
    Handle<Label> levelTxt;

private:
    void Created() override;
};
