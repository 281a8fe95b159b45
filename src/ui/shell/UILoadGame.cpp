/*
 * Drives the loading overlay from one progress value, which it copies to whichever bar, slider and
 * label are attached. `Init` resets the value and shows the panel, `Process` moves it and
 * `DoRollBack` runs it down again. They work on `instance`, so `Created` must come first.
 */
#include "ui/shell/UILoadGame.h"

#include "data/DataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr float StepSize = 0.03f;
constexpr float GrowSeconds = 0.25f;

}  // namespace

void UILoadGame::Init(bool show, Action actionOnDone) {
    if (!show) return instance->anim->Hide(std::move(actionOnDone));
    Tweens::Scale(instance->Owner(), {1, 1}, GrowSeconds);
    ResetView();
    instance->anim->Show({}, std::move(actionOnDone), true);
}

void UILoadGame::ResetView() {
    instance->currentProcess_ = 0;
    instance->ShowBars();
    instance->ShowPercent("0");
    SetStatus({});
}

void UILoadGame::Process(float start, float end, float process, std::string_view status) {
    float& progress = instance->currentProcess_;
    // `Step` adds 0.03 and ignores `start` and `end`; otherwise half of the way from 0.5 to 1
    // gives 0.75, shown as 75.
    progress = process == Step ? progress + StepSize : start + (end - start) * process;
    if (progress < 0) return;

    instance->ShowBars();
    // From 1 on the label keeps its last number, while the bars are still updated.
    if (progress < 1) instance->ShowPercent(std::to_string(static_cast<int>(progress * 100)));
    SetStatus(status.empty() ? Translate("Processing... please wait!") : status);
}

void UILoadGame::SetStatus(std::string_view status) {
    if (instance->statusLabel) instance->statusLabel->SetText(status);
}

Routine UILoadGame::DoRollBack(Action actionOnDone, bool autoHide, std::string status) {
    while (currentProcess() > 0) {
        // Each frame takes off a tenth of the rest, 0.05 at 0.5, but at least 0.01, so the loop
        // ends and does not creep towards 0.
        instance->currentProcess_ -= std::max(currentProcess() * 0.1f, 0.01f);
        if (currentProcess() < 0) {
            instance->ShowPercent("!?");
        } else {
            instance->ShowBars();
            instance->ShowPercent(fmt::format("{:.0f}", currentProcess() * 100));
            if (!status.empty()) SetStatus(status);
        }
        co_await NextFrame();
    }
    // An empty `status` leaves the text alone in the loop but clears it here.
    SetStatus(status);
    if (autoHide) Init(false, std::move(actionOnDone));
}

void UILoadGame::FirstFrame() {
    if (logo) logo->sprite = logo_android;
}

void UILoadGame::ShowBars() const {
    if (imageTimer) imageTimer->fillAmount = currentProcess_;
    if (processSlider) processSlider->SetValue(currentProcess_);
}

void UILoadGame::ShowPercent(std::string_view text) const {
    if (percentLabel) percentLabel->SetText(text);
}
