/*
 * Supplies `UIAnimation` with its hooks, registers screens and popups as they appear, and follows
 * the size and orientation of the UI. `Created` installs the hooks, `FirstFrame` sets the frame
 * rate and starts the first measurement, and `AfterFrame` measures again when the rectangle
 * differs from the remembered one. The static methods reach the object through `instance`, which
 * `Created` sets.
 */
#include "ui/shell/UIManager.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/EnumNames.h"
#include "services/debug/DebugMode.h"
#include "ui/shell/UIToast.h"

namespace {

constexpr int FrameRate = 60;

struct RatioScale {
    float upToRatio;
    float scale;
};
// The rows must stay in rising order of height over width, since the first limit that is not
// exceeded wins.
constexpr RatioScale RatioScales[] = {{1, 1.22f}, {1.34f, 1.12f}, {1.67f, 1.02f},
                                      {1.78f, 1}, {2, 0.96f},     {2.06f, 0.95f}};

// Only a panel still on its way in counts, not one that has arrived. Entries may be empty, so that
// is tested first.
bool IsOneComingIn(const UIManager::Panels& panels, UIAnimation::NavigationType navigation) {
    return std::ranges::any_of(panels, [navigation](const UIAnimation* panel) {
        return panel && panel->navigation == navigation && panel->Status() == UIAnimStatus::IsAnimationShow;
    });
}

// A panel that is shown again is not listed twice, yet it is returned either way so that the
// caller can make it the current one.
UIAnimation& Register(UIManager::Panels& panels, UIAnimation& panel) {
    if (std::ranges::count(panels, &panel, &Handle<UIAnimation>::Get) == 0) panels.emplace_back(panel);
    return panel;
}

Tween& Timed(Tween& tween, float delay, Action onStart, Action onDone, Ease ease) {
    return tween.SetDelay(delay).SetEase(ease).OnStart(std::move(onStart)).OnComplete(std::move(onDone));
}

void Slide(UiRect& rect, Vec2 to, float time, float delay, Action onStart, Action onDone, Ease ease) {
    Timed(UiTweens::Move(rect, to, time), delay, std::move(onStart), std::move(onDone), ease).SetUnscaled();
}

void FadeGroup(AlphaGroup& group, float time, float delay, float alpha, Action onStart, Action onDone, Ease ease) {
    Timed(UiTweens::Fade(group, alpha, time), delay, std::move(onStart), std::move(onDone), ease).SetUnscaled();
}

// Without an image neither `onStart` nor `onDone` runs. Running tweens of the image are killed
// first so that two fades do not fight over its alpha.
void FadeImage(Image* image, float time, float delay, float alpha, Action onStart, Action onDone, Ease ease) {
    if (!image) return Log::Error("[UIAnimation] DoScale: image NULL");
    Tweens::Kill(*image);
    Timed(UiTweens::Fade(*image, alpha, time), delay, std::move(onStart), std::move(onDone), ease);
}

}  // namespace

UiRect* UIManager::UIContainer() {
    if (!instance->uiContainer) instance->uiContainer = UiRect::Of(instance->Owner());
    return instance->uiContainer;
}

// A portrait screen of 1080 by 1920 has the ratio 1.778, which exceeds 1.67 and stops at 1.78 with
// scale 1.
float UIManager::scaleRatio() {
    for (const RatioScale& row : RatioScales) {
        if (instance->screenRatio_ <= row.upToRatio) return row.scale;
    }
    return 1;
}

Vec2 UIManager::GetPosition(UiRect& rectTransform, Position position) {
    return UIAnimation::GetPosition(rectTransform, position, UIContainer);
}

void UIManager::InitUIAnimation() {
    using NavigationType = UIAnimation::NavigationType;
    UIAnimation::startAnchoredPosition2D = startAnchoredPosition2D;
    // The hooks are static and can outlive this object, so the lambdas look `instance` up at each
    // call and capture nothing. The two checks answer false without one.
    UIAnimation::DoStartRoutine = Run;
    UIAnimation::CheckScreenExist = [](NavigationType kind) { return instance && IsOneComingIn(listScreen(), kind); };
    UIAnimation::CheckPopupExist = [](NavigationType kind) { return instance && IsOneComingIn(listPopup(), kind); };
    UIAnimation::AddNewScreen = [](UIAnimation& panel) { instance->curScreen_ = Register(listScreen(), panel); };
    UIAnimation::AddNewPopup = [](UIAnimation& panel) { instance->curPopup_ = Register(listPopup(), panel); };
    UIAnimation::SlideAnim = Slide;
    UIAnimation::FadeCanvasAnim = FadeGroup;
    UIAnimation::FadeImageAnim = FadeImage;
    UIAnimation::SoundPlay = [](const std::string& name) { Log::Warning("Play sound '{}'", name); };
}

// `onDone` runs as soon as the `Hide` calls have returned and does not wait for any animation to
// finish.
void UIManager::ResetAllUIAnimaion(const Action& onDone) {
    HideAll(listPopup());
    HideAll(listScreen());
    if (onDone) onDone();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): hiding a panel may register another, lengthening the list.
void UIManager::HideAll(Panels panels) {
    for (UIAnimation* panel : panels) {
        if (panel) panel->Hide();
    }
}

// Without an instance the routine is not started and the answer is null.
Handle<Task> UIManager::Run(Routine routine) { return instance ? instance->StartRoutine(std::move(routine)) : nullptr; }

void UIManager::UpdateUIScreenRect() {
    instance->uiScreenRect_ = instance->uiRect;
    // Must be set before the loop, where `scaleRatio` reads it. The width must not be 0.
    instance->screenRatio_ = instance->uiRect.size.y / instance->uiRect.size.x;
    for (const Handle<Object>& object : instance->scaleRatioTransform) object->SetLocalScale(scaleRatio());
}

void UIManager::CheckDeviceOrientation() {
    using enum DeviceOrientation;
    const DeviceOrientation reading = Device::Info().orientation;
    const bool isPortrait = reading == Portrait || reading == PortraitUpsideDown;
    const bool isClear = isPortrait || reading == LandscapeLeft || reading == LandscapeRight;
    const Orientation result = isPortrait ? Orientation::Portrait : Orientation::Landscape;
    if (!isClear || result != instance->currentOrientation_) ChangeOrientation(result);
}

void UIManager::ChangeOrientation(Orientation value) {
    Log::Info("OnOrientationChanged: {} {}", NameOf(instance->currentOrientation_), NameOf(value));
    // `exchange` stores the new value and yields the old, so listeners hear only of real changes
    // and already find the new orientation in place.
    if (std::exchange(instance->currentOrientation_, value) != value) OnOrientationChanged(value);
}

void UIManager::SupportLandScape(bool isOn) {
    Device::Get().autorotatesToLandscapeLeft = Device::Get().autorotatesToLandscapeRight = isOn;
    CheckDeviceOrientation();
    // The notice names the device's raw reading, which can be PortraitUpsideDown while the
    // orientation in force is Portrait.
    UIToast::ShowNotice(fmt::format("Support LandScape: {}", NameOf(Device::Info().orientation)));
}

void UIManager::OnDebugModeChanged(bool isOn) {
    if (isOn && takeScreenshot) takeScreenshot->Owner().SetActive(true);
}

void UIManager::Created() {
    // This override replaces the base one, which must be called by hand to set `root_`: the
    // version text and the screenshots need it.
    Sharing::Created();
    instance = this;
    Device::Get().autorotatesToLandscapeLeft = Device::Get().autorotatesToLandscapeRight = false;
    DebugMode::OnDebugModeChanged.Connect(this, &UIManager::OnDebugModeChanged);
    InitUIAnimation();
}

void UIManager::FirstFrame() {
    Screen::Get().targetFrameRate = FrameRate;
    Screen::Get().keepAwake = true;
    for (Label* text : versionBuildTexts) {
        if (text) text->SetText(appVerstionDetail());
    }
    if (takeScreenshot) takeScreenshot->Owner().SetActive(DebugMode::IsDebugMode());
    StartRoutine(GetScreenSize());
    GetOrientation();
}

void UIManager::AfterFrame() {
    if (uiScreenRect_ == uiRect) return;
    // Ratio, scales and orientation are brought up to date before `OnSizeChanged`, so whatever it
    // reaches reads the new values.
    UpdateUIScreenRect();
    CheckDeviceOrientation();
    OnSizeChanged();
}

// Remembers the rectangle without raising `OnSizeChanged`, so `AfterFrame` then reports only later
// differences.
Routine UIManager::GetScreenSize() {
    co_await EndOfFrame();
    UpdateUIScreenRect();
}

void UIManager::GetOrientation() {
    if (currentOrientation_ == Orientation::Unknown) return CheckDeviceOrientation();
    Log::Info("DeviceOrientation_{}", NameOf(currentOrientation_));
}
