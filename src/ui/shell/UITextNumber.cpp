/*
 * Runs a count on a label through `TextExtend::DOText` and adds a sound to each change and to the
 * end.
 */
#include "ui/shell/UITextNumber.h"

#include "engine/ui/Label.h"
#include "framework/panels/TextExtend.h"
#include "framework/states/GameStateManager.h"
#include "services/audio/SoundManager.h"

void UITextNumber::DOAnimation(int startValue, int endValue, float timeAnimation, float delayTime,
                               const std::string& fomat, Action onDone) {
    // The sound names are copied, so a count under way keeps those it started with.
    const auto onChange = [onDone = std::move(onDone), sound = soundCount] {
        if (onDone) onDone();
        if (!sound.empty()) SoundManager::Play(sound);
    };
    const auto onEnd = [sound = soundCompleted] {
        // Read when the count ends, so leaving play in the meantime silences the last sound.
        const bool isInFarm = GameStateManager::CurrentState() == GameState::Play;
        if (isInFarm && !sound.empty()) SoundManager::Play(sound);
    };
    TextExtend::DOText(*uiText, startValue, endValue, timeAnimation, delayTime, fomat, onChange, onEnd);
}

void UITextNumber::SetText(std::string_view text) {
    if (uiText) uiText->SetText(text);
}

void UITextNumber::Created() {
    if (!uiText) uiText = Owner().Find<Label>();
}
