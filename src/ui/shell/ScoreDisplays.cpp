/*
 * Turns the signals of the play statistics into labels and short animations. `UIScore` writes the
 * score and the combo, pulses them and passes a beaten record to `UIPerfectToast`. The banner runs
 * a message as one sequence of fade in, hold and fade out, and `isAnimation_` decides whether a
 * new message is dropped, interrupts or starts afresh. `UIInfo` rewrites the level when the game
 * state becomes Init.
 */
#include "ui/shell/ScoreDisplays.h"

#include "data/DataManager.h"
#include "data/GameStatisticsManager.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/effects/TransformTween.h"
#include "framework/panels/UIAnimation.h"
#include "framework/states/GameStateManager.h"
#include "ui/shell/Quality.h"

namespace {

// The banner starts less boldly when it interrupts another message.
constexpr float ScaleMax = 1;
constexpr float ScaleRe = 0.55f;
constexpr float ScaleMin = 0.5f;
constexpr float NearDepth = -500;
constexpr float InterruptingDepth = -150;

constexpr float PulseSeconds = 0.25f;
constexpr float ComboDelay = 0.025f;
/// No record is announced up to this score.
constexpr int ModestScore = 50;

}  // namespace

// A message that comes while a waiting one runs is dropped, not queued. The fade in and the fade
// out each take `timeIn_`, so 1.5 seconds give 0.375 in, 1.125 of hold and 0.375 out, 1.875 in
// all.
void UIPerfectToast::Show(std::string_view mes, float timeAutoHide, bool waitAnimation, Color color) {
    if (isAnimation_ && waitAnimationDone_) return;
    timeIn_ = 0.25f * timeAutoHide;
    timeDelay_ = 0.75f * timeAutoHide;
    waitAnimationDone_ = waitAnimation;
    Tweens::Kill(*textMes);
    textMes->SetText(mes);
    textMes->color = (color == Color::Clear() ? textColor_ : color).WithAlpha(0);
    // `isAnimation_` must be read before `Play` sets it: true here means that the earlier message
    // had not finished.
    if (type == UIAnimType::Scale) {
        PlayScale(isAnimation_ ? ScaleRe : ScaleMax);
    } else {
        PlayZoom(isAnimation_ ? InterruptingDepth : NearDepth);
    }
}

void UIPerfectToast::Created() {
    if (!textMes) return Log::Error("[PerfectToast] textMes NULL");
    if (!textMesRectTransform) return Log::Error("[PerfectToast] textMesRectTransform NULL");
    // Kept because `Show` overwrites the label's colour; a message without a colour of its own
    // falls back on this.
    textColor_ = textMes->color;
    textMes->SetText({});
    beginTranY_ = textMesRectTransform->AnchoredPosition().y;
    instance = this;
}

void UIPerfectToast::PlayScale(float startScale) {
    UiRect& rect = *textMesRectTransform;
    // An earlier message may have left the text drifted towards `maxTranY`, so it starts again
    // from the origin.
    rect.Owner().SetLocalPosition({});
    rect.Owner().SetLocalScale(startScale);
    Tween& leave = maxTranY == 0 ? Tweens::Scale(rect.Owner(), {}, timeIn_)
                                 : UiTweens::Move(rect, {rect.AnchoredPosition().x, maxTranY}, timeIn_);
    Play(0.95f, Tweens::Scale(rect.Owner(), Vec2{ScaleMin}, timeIn_), leave);
}

// The text stops at depth 0 and leaves as far on the other side: from -500 to 500, or from -150 to
// 150 when it interrupts.
void UIPerfectToast::PlayZoom(float startDepth) {
    UiRect& rect = *textMesRectTransform;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, beginTranY_});
    float& depth = rect.Owner().depth;
    depth = startDepth;
    Play(1, Tweens::Field(rect, depth, 0, timeIn_), Tweens::Field(rect, depth, -startDepth, timeIn_));
}

void UIPerfectToast::Play(float alpha, Tween& enter, Tween& leave) {
    isAnimation_ = true;
    Tweens::StartSequence(*textMes)
        .Append(UiTweens::Fade(*textMes, alpha, timeIn_))
        .Join(enter)
        .Append(Tweens::Delay(*textMes, timeDelay_))
        .Append(UiTweens::Fade(*textMes, 0, timeIn_))
        .Join(leave)
        .SetId(*this)
        .OnComplete([this] { isAnimation_ = false; });
}

void UIScore::OnScoreChanged(int value) {
    scoreTxt->SetText(std::to_string(value));
    if (QualitySetting::Quality() != Quality::Low)
        TransformTween::DoScale(scoreTxtTransform, 1, 1.15f, PulseSeconds, 0.01f);

    const StageData* stage = DataManager::CurrentStage();
    // The score must beat the record, not equal it: with 80 stored, 81 announces it, but with 10
    // stored the announcement waits for 51.
    if (isShowHighScore || value <= ModestScore || !stage || value <= stage->score) return;
    ShowToastPerfect("high score", 1.5f, true);
    isShowHighScore = true;
}

void UIScore::GameStatistics_OnPerfectChanged(int perfect) {
    type == UIAnimType::Zoom ? SetComboZoomAnimation(perfect, ComboDelay) : SetComboScaleAnimation(perfect, ComboDelay);
}

void UIScore::SetComboScaleAnimation(int currentCombo, float delay) {
    // `combo` counts the calls with a positive value, while the label shows the value itself: a
    // first call with 3 shows 3 and leaves `combo` at 1.
    combo = currentCombo > 0 ? combo + 1 : 0;
    if (WriteCombo(currentCombo, "1")) UIAnimation::DoScale(comboTxtTransform, 1.5f, PulseSeconds, delay, true);
}

void UIScore::SetComboZoomAnimation(int currentCombo, float delay) {
    if (WriteCombo(currentCombo, "-")) UIAnimation::DoMoveZ(comboTxtTransform, -150, 0, PulseSeconds, delay, true);
}

void UIScore::ShowToastPerfect(std::string_view rank, float timeAutoHide, bool waitAnimation) {
    perfectToast->Show(Utf8::ToUpper(rank), timeAutoHide, waitAnimation);
}

void UIScore::Created() {
    instance = this;
    GameStatisticsManager::OnScoreChanged.Connect(this, &UIScore::OnScoreChanged);
    GameStatisticsManager::OnPerfectChanged.Connect(this, &UIScore::GameStatistics_OnPerfectChanged);
}

// Zero or less hides the label's object, and the answer keeps the callers from animating it.
bool UIScore::WriteCombo(int currentCombo, std::string_view none) {
    const bool hasCombo = currentCombo > 0;
    comboTxt->Owner().SetActive(hasCombo);
    comboTxt->SetText(hasCombo ? std::to_string(currentCombo) : none);
    return hasCombo;
}

void UIInfo::Created() {
    GameStateManager::OnStateChanged.Connect(this, [this](GameState current, GameState, const StateData&) {
        if (current == GameState::Init) levelTxt->SetText(std::to_string(DataManager::UserData()->level + 1));
    });
}
