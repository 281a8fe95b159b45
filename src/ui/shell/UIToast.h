/// The one slot for short messages to the player. A new message replaces the one on screen.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/Enums.h"
#include "framework/panels/UIAnimation.h"

class Button;
class HorizontalLayout;

class UIToast : public Component {
public:
    /// How long a refusal stays.
    static constexpr float BriefSeconds = 1.5f;
    static constexpr float NoticeSeconds = 3;
    static constexpr float LongSeconds = 5;

    static inline Handle<UIToast> instance;

    /// Stands in the top bar's gap while the message fits there, and under the bar when it does not.
    Handle<UiRect> place;
    /// Spans the room between the level and the coin counters at any width of the screen.
    Handle<UiRect> topBarGap;
    Vec2 inGapPosition;
    Vec2 underBarPosition;
    Handle<UiRect> mainTransform;
    Handle<UiRect> contentTransform;
    /// Its anchored position is where the content hides.
    Handle<UiRect> contentStartPos;
    Handle<AlphaGroup> contents;
    Handle<HorizontalLayout> horizontalLayoutGroup;
    Handle<Button> closeButton;
    Handle<Label> message;
    /// Covers the screen behind a `Loading` toast.
    Handle<Object> deActive;
    Handle<Image> iconImage;
    Sprite iconLoading;
    Sprite iconNotification;
    Sprite iconError;
    Sprite iconUnlock;
    Sprite iconTip;
    std::string soundNotification;
    std::string soundError;
    std::string soundUnlock;

    /// Translates `mes`. The defaults are those of a refusal: `UIToast::Show("Not enough space!")`.
    static void Show(std::string_view mes, const Sprite& icon = {}, ToastType type = ToastType::Notification,
                     float timeAutoHide = BriefSeconds);
    // These show `mes` as it is.
    static void ShowNotice(std::string_view mes) { Request(mes, ToastType::Notification, NoticeSeconds, {}); }
    static void ShowError(std::string_view mes) { Request(mes, ToastType::Error, LongSeconds, {}); }
    static void ShowUnlock(std::string_view mes, const Sprite& sprite) {
        Request(mes, ToastType::Unlock, LongSeconds, sprite);
    }
    static void ShowLoading(std::string_view mes, float timeAutoHide, const Sprite& icon = {}) {
        Request(mes, ToastType::Loading, timeAutoHide, icon);
    }
    /// The toast slides out in the next frame.
    static void Hide(bool active = true);

    /// Never `IsAnimationHide`: it stays `IsShow` while the toast slides out.
    static UIAnimStatus Status() { return instance ? instance->status_ : UIAnimStatus::IsHide; }
    static Sprite IconNotification() { return instance ? instance->iconNotification : Sprite{}; }
    static Sprite IconError() { return instance ? instance->iconError : Sprite{}; }
    static Sprite IconUnlock() { return instance ? instance->iconUnlock : Sprite{}; }
    static Sprite IconTip() { return instance ? instance->iconTip : Sprite{}; }

    /// Without `icon`, the type's own icon and sound are used.
    void Show(std::string_view mes, ToastType type, float timeAutoHide, const Sprite& icon, std::string soundEffect);
    /// Hides any toast but a `Loading` one.
    void Close();
    /// Shows the next of a few sample messages.
    void Test();

private:
    void Created() override;
    void FirstFrame() override;

    static bool HasInstance();
    static void Request(std::string_view mes, ToastType type, float timeAutoHide, const Sprite& icon);
    /// Answers the type's sound.
    std::string ShowIconOf(ToastType type);
    void SlideIn();
    void CrossFade();
    void WriteText();
    void KeepClearOfCounters();
    Routine AutoHide(bool active);

    UIAnimStatus status_ = UIAnimStatus::IsHide;
    ToastType toastType_ = ToastType::Notification;
    /// What is on screen, or about to fade in.
    std::string text_;
    float elapsedTime_ = 0;  // Counts down.
    bool isSlidingOut_ = false;
    std::size_t indexTest_ = 0;
};
