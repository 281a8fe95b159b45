/// The root of the UI: it runs the panels' animations, remembers the screens and popups that have been shown, and
/// follows the screen's shape and orientation.
#pragma once

#include <optional>
#include <vector>

#include "framework/panels/UIAnimation.h"
#include "ui/shell/Sharing.h"

class Button;

enum class Orientation { Landscape, Portrait, Unknown };

struct UIScreenRect {
    Vec2 size;
    Vec2 position;

    bool operator==(const UIScreenRect&) const = default;
};

struct ConfigStruct {
    std::string title;
    std::string message;
};

struct SocialSharingStruct {
    std::string text;
    std::string url;
    std::string image;
    std::string subject;
};

class UIManager : public Sharing {
public:
    using Position = UIAnimation::MovePosition;
    using Panels = std::vector<Handle<UIAnimation>>;

    static inline Handle<UIManager> instance;
    /// The anchored position at which shown panels rest.
    static inline Vec2 startAnchoredPosition2D;
    static inline Signal<> OnSizeChanged;
    static inline Signal<Orientation> OnOrientationChanged;

    Handle<UiRect> uiContainer;
    std::vector<Handle<Label>> versionBuildTexts;
    /// Optional; it appears with the debug mode.
    Handle<Button> takeScreenshot;
    /// Scaled to suit the shape of `uiRect`.
    std::vector<Handle<Object>> scaleRatioTransform;
    std::vector<Handle<Object>> androidList;
    std::vector<Handle<Object>> iOSList;
    UIScreenRect uiRect{.size = {1280, 720}};

    /// `uiContainer`, or else the root's own rectangle.
    static UiRect* UIContainer();
    static UIAnimation* CurScreen() { return instance->curScreen_; }
    static UIAnimation* CurPopup() { return instance->curPopup_; }
    static Panels& listScreen() { return instance->listScreen_; }
    static Panels& listPopup() { return instance->listPopup_; }
    static float scaleRatio();
    static Vec2 GetPosition(UiRect& rectTransform, Position position);

    void InitUIAnimation();
    /// Hides every registered popup and screen.
    static void ResetAllUIAnimaion(const Action& onDone = {});
    static void HideAll(Panels panels);
    /// Runs a routine on the root, where it outlasts its caller's deactivation. `StopTask` stops it.
    static Handle<Task> Run(Routine routine);

    static void UpdateUIScreenRect();
    static void CheckDeviceOrientation();
    static void ChangeOrientation(Orientation value);
    /// Takes the state of the switch that allows landscape.
    void SupportLandScape(bool isOn);
    void OnDebugModeChanged(bool isOn);

private:
    void Created() override;
    void FirstFrame() override;
    void AfterFrame() override;

    Routine GetScreenSize();
    void GetOrientation();

    Handle<UIAnimation> curScreen_;
    Handle<UIAnimation> curPopup_;
    Panels listScreen_;
    Panels listPopup_;
    std::optional<UIScreenRect> uiScreenRect_;
    float screenRatio_ = 1.78f;
    Orientation currentOrientation_ = Orientation::Unknown;
};
