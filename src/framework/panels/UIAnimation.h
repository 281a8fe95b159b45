/// How a panel comes into view and leaves it. A request waits for the animation that is running, a later request
/// overrules one that is still waiting, and the panel takes no input from the moment its hide is asked for.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class AlphaGroup;
class Image;
class Label;
class UiRect;

enum class UIAnimStatus { IsHide, IsAnimationShow, IsAnimationHide, IsShow };

class UIAnimation : public Component {
public:
    /// While a screen or a popup comes in, a request to show another of its kind is dropped.
    enum class NavigationType { None, Screen, Menu, Popup, Toast };
    enum class Type { None, SlideIn, SlideOut, FadeIn, FadeOut };
    enum class MovePosition {
        ParentPosition,
        LocalPosition,
        TopScreenEdge,
        RightScreenEdge,
        BottomScreenEdge,
        LeftScreenEdge
    };

    NavigationType navigation = NavigationType::None;
    bool dontPlayWithParent = false;
    bool hideAtStart = true;
    bool hideAtEnd = true;
    bool animationAtStart = false;

    Type animationIn = Type::FadeIn;
    MovePosition startPos = MovePosition::ParentPosition;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0;
    Type animationOut = Type::FadeOut;
    MovePosition endPos = MovePosition::ParentPosition;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0;

    Signal<UIAnimStatus> OnStatusChanged;

    // ---- The hooks, which the UI root fills

    template <class Target>
    using FadeHook =
        std::function<void(Target, float time, float delay, float alpha, Action onStart, Action onDone, Ease)>;

    static inline std::function<void(Routine)> DoStartRoutine;
    static inline std::function<bool(NavigationType)> CheckScreenExist;
    static inline std::function<bool(NavigationType)> CheckPopupExist;
    static inline std::function<void(UIAnimation&)> AddNewScreen;
    static inline std::function<void(UIAnimation&)> AddNewPopup;
    static inline std::function<void(UiRect&, Vec2 to, float time, float delay, Action onStart, Action onDone, Ease)>
        SlideAnim;
    static inline FadeHook<AlphaGroup&> FadeCanvasAnim;
    static inline FadeHook<Image*> FadeImageAnim;
    static inline std::function<UiRect*()> GetUIParent;
    static inline std::function<void(const std::string&)> SoundPlay;
    /// The anchored position at which every shown panel rests.
    static inline Vec2 startAnchoredPosition2D;

    // ---- Showing and hiding. The callbacks of a request that changes nothing are not called.

    /// With `playback` a slide comes in from where it would leave.
    void Show(bool playback = false) { Show({}, {}, playback); }
    virtual void Show(Action onStart, Action onCompleted, bool playback);
    /// `onHide` runs once, at the end of the next hide.
    virtual void Show(Action onStart, Action onCompleted, Action onHide, bool playback);
    void Hide() { Hide({}); }
    virtual void Hide(Action onCompleted);

    UIAnimStatus Status() const { return status_; }
    void SetStatus(UIAnimStatus status);
    NavigationType Navigation() const { return navigation; }
    bool IsAnimation() const {
        return status_ == UIAnimStatus::IsAnimationShow || status_ == UIAnimStatus::IsAnimationHide;
    }
    /// Shown or coming in, with no hide asked for.
    bool IsOpen() const { return status_ != UIAnimStatus::IsHide && !isLeaving_; }
    Signal<>& OnStart() { return m_StartEvent; }
    Signal<>& OnShowCompleted() { return m_ShowCompletedEvent; }
    Signal<>& OnHideCompleted() { return m_HideCompletedEvent; }
    UiRect& GetRectTransform() const;

    /// The anchored position that `position` stands for. `fallback` gives the container when the parent is none.
    static Vec2 GetPosition(UiRect& rect, MovePosition position, const std::function<UiRect*()>& fallback);

    // ---- Tweens for single widgets (UIAnimationTweens.cpp). Each first kills those of its target.

    static void DoScale(Object* target, float scaleTo, float timeAnimation, float delayTime, bool autoRevese);
    /// Moves the target's depth.
    static void DoMoveZ(Object* target, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
                        Action onDone = {});
    static void DoRotateZ(Object* target, float to, float timeAnimation, float delayTime, Action onDone = {});
    static void DoAlpha(Image& image, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
                        Action onDone = {});
    static void DoShakeScreen(Object& target, float timeAnimation, float strength, float timeDelay, Action onDone = {});
    static void DoNumber(Label& text, int startValue, int endValue, const std::string& fomat, Action onDone = {});
    static void DoNumber(Label& text, int startValue, int endValue, const std::string& fomat, float timeAnimationScale,
                         const std::string& soundCount, const std::string& soundCompleted, Action onDone = {});

private:
    void FirstFrame() override;

    // These run on the UI root, which outlasts the panel.
    static Routine ShowAsync(Handle<UIAnimation> panel, bool playback, Action onStart, Action onCompleted);
    static Routine HideAsync(Handle<UIAnimation> panel, Action onCompleted);

    void Play(Type type, bool playBack, const Action& onStart, const Action& onShown, const Action& onHidden);
    void SlideIn(MovePosition from, const Action& onStart, const Action& onShown);
    void SlideOut(MovePosition to, const Action& onHidden);
    void FaceIn(const Action& onStart, const Action& onShown);
    void FaceOut(const Action& onHidden);
    void ShowElements(const Action& onDone);
    void HideElements();
    std::vector<UIAnimation*> Elements() const;

    Action ShowStart(Action onStart);
    Action ShowEnd(Action onShown);
    Action HideEnd(Action onHidden);
    void SetLeaving(bool isLeaving);
    void Appear(float alpha);
    AlphaGroup& CanvasGroup() const;

    UIAnimStatus status_ = UIAnimStatus::IsHide;
    bool hasAppeared_ = false;
    bool isLeaving_ = false;
    /// Counts the requests that were not dropped, so that one that has waited knows whether another came after it.
    int lastRequest_ = 0;
    Action onHideCompleted_;
    Signal<> m_StartEvent;
    Signal<> m_ShowCompletedEvent;
    Signal<> m_HideCompletedEvent;
};
