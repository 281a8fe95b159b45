/*
 * Shows one message at a time in a bubble that slides in, waits and slides out. The static calls
 * go through `Request` to the instance, whose `Show` sets the time left and the icon, then starts
 * either `SlideIn` or `CrossFade` along with `AutoHide`. `AutoHide` alone begins the slide out,
 * once `elapsedTime_` has run down, so `Hide` merely sets that time to zero. `status_` and
 * `isSlidingOut_` together tell whether a new message finds a bubble to reuse.
 */
#include "ui/shell/UIToast.h"

#include <array>

#include "data/DataManager.h"
#include "data/tables/Names.h"
#include "engine/time/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "services/audio/SoundManager.h"

namespace {

// Sliding in takes 0.05 + 0.125 = 0.175 seconds with its delay; sliding out has no delay and takes
// 0.125.
constexpr float SlideSeconds = 0.125f;
constexpr float SlideDelay = 0.05f;
constexpr float CrossFadeSeconds = 0.15f;

// The repeated text reaches the early return in `Show` if its twin is still on screen, and the
// empty one fades the bubble out.
constexpr std::array Samples{"With music we are the one!",
                             "Let's the music!",
                             "Let's the music!",
                             "",
                             "Got music!?",
                             "Touching heaven on frequency!",
                             "Oops... Don't do that! Touching...!"};

}  // namespace

void UIToast::Show(std::string_view mes, const Sprite& icon, ToastType type, float timeAutoHide) {
    Request(Translate(mes), type, timeAutoHide, icon);
}

void UIToast::Hide(bool /*active*/) {
    if (HasInstance()) instance->elapsedTime_ = 0;
}

void UIToast::Show(std::string_view mes, ToastType type, float timeAutoHide, const Sprite& icon,
                   std::string soundEffect) {
    toastType_ = type;
    elapsedTime_ = timeAutoHide;
    // A caller's icon also bypasses the type's sound, so only `soundEffect` is played, and
    // `Request` passes that empty.
    if (icon) {
        iconImage->sprite = icon;
    } else if (std::string sound = ShowIconOf(type); !sound.empty()) {
        soundEffect = std::move(sound);
    }
    if (!soundEffect.empty()) SoundManager::Play(soundEffect);

    // A bubble on its way out counts as fresh, so even the same text slides in again. During the
    // slide in it does not, and the text is cross-faded.
    const bool isFresh = status_ == UIAnimStatus::IsHide || isSlidingOut_;
    // The same text has already renewed `elapsedTime_` above, so the running `AutoHide` keeps it
    // up longer without a new animation.
    if (!isFresh && status_ == UIAnimStatus::IsShow && text_ == Names::Trimmed(mes))
        return Log::Warning("Sample mes... return");

    // Two `AutoHide` loops would both subtract from `elapsedTime_`, and a 3 second toast would
    // leave after 1.5.
    StopAllRoutines();
    Tweens::Kill(*contents);
    text_ = Names::Trimmed(mes);
    isFresh ? SlideIn() : CrossFade();
    StartRoutine(AutoHide(true));
    deActive->SetActive(type == ToastType::Loading);
}

void UIToast::Close() {
    if (toastType_ != ToastType::Loading) Hide(true);
}

void UIToast::Test() {
    ShowNotice(Samples[indexTest_]);
    indexTest_ = (indexTest_ + 1) % Samples.size();
}

void UIToast::Created() {
    instance = this;
    UserData::errorRaised.Connect(this, [](const std::string& text) { ShowError(text); });
}

void UIToast::FirstFrame() {
    closeButton->clicked.Connect(this, [] { Hide(true); });
    mainTransform->SetAnchoredPosition(UIAnimation::startAnchoredPosition2D);
    // A toast requested before the first frame is already showing and must not be deactivated
    // here.
    if (status_ != UIAnimStatus::IsHide) return;
    deActive->SetActive(false);
    contentTransform->Owner().SetActive(false);
}

bool UIToast::HasInstance() {
    if (!instance) Log::Warning("[UIToast]  instance NULL");
    return instance != nullptr;
}

void UIToast::Request(std::string_view mes, ToastType type, float timeAutoHide, const Sprite& icon) {
    if (HasInstance()) instance->Show(mes, type, timeAutoHide, icon, {});
}

std::string UIToast::ShowIconOf(ToastType type) {
    const auto use = [this](const Sprite& icon, const std::string& sound) {
        if (icon) iconImage->sprite = icon;
        return sound;
    };
    switch (type) {
        case ToastType::Notification: return use(iconNotification, soundNotification);
        case ToastType::Error: return use(iconError, soundError);
        case ToastType::Unlock: return use(iconUnlock, soundUnlock);
        case ToastType::Loading: break;
    }
    return use(iconLoading, {});
}

void UIToast::SlideIn() {
    status_ = UIAnimStatus::IsAnimationShow;
    isSlidingOut_ = false;
    // Stops a slide out under way, whose completion would mark the toast hidden and deactivate the
    // content just shown.
    Tweens::Kill(*contentTransform);
    contentTransform->Owner().SetActive(true);
    contentTransform->SetAnchoredPosition(contentStartPos->AnchoredPosition());
    WriteText();
    contents->alpha = text_.empty() ? 0 : 1;
    UiTweens::Move(*contentTransform, UIAnimation::startAnchoredPosition2D, SlideSeconds)
        .SetDelay(SlideDelay)
        .SetId(*this)
        .OnComplete([this] { status_ = UIAnimStatus::IsShow; });
}

void UIToast::CrossFade() {
    // The text changes while the bubble is invisible: 0.15 seconds out, then 0.15 back in, or no
    // return for an empty text.
    UiTweens::Fade(*contents, 0, CrossFadeSeconds).SetId(*this).OnComplete([this] {
        WriteText();
        UiTweens::Fade(*contents, text_.empty() ? 0 : 1, CrossFadeSeconds);
    });
}

void UIToast::WriteText() {
    message->SetText(text_);
    horizontalLayoutGroup->SetEnabled(!text_.empty());
}

void UIToast::KeepClearOfCounters() {
    if (!place || !topBarGap) return;
    const bool fits = contentTransform->Size().x <= topBarGap->Size().x;
    place->SetAnchoredPosition(fits ? inGapPosition : underBarPosition);
}

Routine UIToast::AutoHide(bool active) {
    while (elapsedTime_ > 0) {
        // The bubble takes its width from the text in the layout pass after the text is set.
        KeepClearOfCounters();
        elapsedTime_ -= Time::Delta();
        co_await NextFrame();
    }
    deActive->SetActive(!active);
    // `status_` still says `IsShow` until the slide ends, so this flag is what tells `Show` to
    // start afresh.
    isSlidingOut_ = true;
    Tweens::Kill(*contentTransform);
    UiTweens::Move(*contentTransform, contentStartPos->AnchoredPosition(), SlideSeconds)
        .SetId(*this)
        .OnComplete([this] {
            status_ = UIAnimStatus::IsHide;
            contentTransform->Owner().SetActive(false);
        });
}
