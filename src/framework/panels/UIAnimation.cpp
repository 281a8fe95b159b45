#include "framework/panels/UIAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/EnumNames.h"

namespace {

Vec2 RootCanvasSize(Object& object) {
    const Canvas* outermost = nullptr;
    Object* scene = &object;
    for (Object* above = &object; above->Parent(); above = above->Parent()) {
        if (const Canvas* canvas = above->Find<Canvas>()) outermost = canvas;
        scene = above;
    }
    if (!outermost) outermost = scene->FindBelow<Canvas>();
    if (!outermost) Fail("its scene has no canvas");
    return outermost->Rect().Size();
}

}  // namespace

void UIAnimation::Show(Action onStart, Action onCompleted, bool playback) {
    Show(std::move(onStart), std::move(onCompleted), {}, playback);
}

void UIAnimation::Show(Action onStart, Action onCompleted, Action onHide, bool playback) {
    onHideCompleted_ = std::move(onHide);
    DoStartRoutine(ShowAsync(this, playback, std::move(onStart), std::move(onCompleted)));
}

void UIAnimation::Hide(Action onCompleted) { DoStartRoutine(HideAsync(this, std::move(onCompleted))); }

void UIAnimation::SetStatus(UIAnimStatus status) {
    if (std::exchange(status_, status) != status) OnStatusChanged(status);
}

UiRect& UIAnimation::GetRectTransform() const { return UiRect::Of(Owner()); }

Vec2 UIAnimation::GetPosition(UiRect& rect, MovePosition position, const std::function<UiRect*()>& fallback) {
    try {
        const UiRect* container = rect.Owner().Parent()->Find<UiRect>();
        if (!container && !fallback) Fail("its parent has no rectangle");
        if (!container) container = fallback();

        const Vec2 rest = startAnchoredPosition2D;
        const Vec2 beyond = rect.Size() * rect.Pivot() + RootCanvasSize(rect.Owner()) / 2.f;
        switch (position) {
            case MovePosition::ParentPosition: return container ? container->AnchoredPosition() : rest;
            case MovePosition::LocalPosition: return container ? Vec2{} : rest;
            case MovePosition::TopScreenEdge: return {rest.x, beyond.y};
            case MovePosition::RightScreenEdge: return {beyond.x, rest.y};
            case MovePosition::BottomScreenEdge: return {rest.x, -beyond.y};
            case MovePosition::LeftScreenEdge: return {-beyond.x, rest.y};
        }
        Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
        return rest;
    } catch (const std::exception& error) {
        Log::Error("[UIAnimaion] GetPosition: {} {}", rect.Owner().name, error.what());
        return {};
    }
}

void UIAnimation::FirstFrame() {
    // A panel that was built inactive gets here only after its first show, which must stand.
    if (hasAppeared_) return;
    try {
        Owner().SetActive(!hideAtStart);
        if (animationAtStart) Show();
    } catch (const std::exception& error) {
        Log::Error("[UIAnimation] {}!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!{}", Owner().name, error.what());
    }
}

Routine UIAnimation::ShowAsync(Handle<UIAnimation> panel, bool playback, Action onStart, Action onCompleted) {
    if (CheckScreenExist(panel->navigation) || CheckPopupExist(panel->navigation)) co_return;
    const int request = ++panel->lastRequest_;
    // A hide that was asked for in between is given up, and a panel that is coming in takes input again.
    if (panel->status_ == UIAnimStatus::IsAnimationShow) panel->SetLeaving(false);
    while (panel && panel->IsAnimation()) co_await NextFrame();
    if (!panel || panel->lastRequest_ != request) co_return;
    panel->SetLeaving(false);
    if (panel->status_ == UIAnimStatus::IsShow) co_return;

    panel->SetStatus(UIAnimStatus::IsAnimationShow);
    panel->Play(panel->animationIn, playback, onStart, onCompleted, {});
}

Routine UIAnimation::HideAsync(Handle<UIAnimation> panel, Action onCompleted) {
    const int request = ++panel->lastRequest_;
    while (panel && panel->IsAnimation()) {
        if (panel->lastRequest_ == request) panel->SetLeaving(true);
        co_await NextFrame();
    }
    if (!panel || panel->lastRequest_ != request || panel->status_ == UIAnimStatus::IsHide) co_return;

    panel->SetLeaving(true);
    panel->SetStatus(UIAnimStatus::IsAnimationHide);
    panel->Play(panel->animationOut, false, {}, {}, onCompleted);
}

void UIAnimation::Play(Type type, bool playBack, const Action& onStart, const Action& onShown, const Action& onHidden) {
    try {
        if (navigation == NavigationType::Popup) AddNewPopup(*this);
        if (navigation == NavigationType::Screen) AddNewScreen(*this);
        switch (type) {
            case Type::SlideIn: return SlideIn(playBack ? endPos : startPos, onStart, onShown);
            case Type::SlideOut: return SlideOut(playBack ? startPos : endPos, onHidden);
            case Type::FadeIn: return FaceIn(onStart, onShown);
            case Type::FadeOut: return FaceOut(onHidden);
            case Type::None: Log::Warning("[UIAnimaion] {} not implemented!", NameOf(type));
        }
    } catch (const std::exception& error) {
        SetStatus(UIAnimStatus::IsHide);
        Log::Error("[UIAnimaion] SlideIn: {}  {} | {}", Owner().IsDoomed() ? "True" : "False", Owner().name,
                   error.what());
    }
}

void UIAnimation::SlideIn(MovePosition from, const Action& onStart, const Action& onShown) {
    UiRect& rect = GetRectTransform();
    Tweens::Complete(rect);
    Appear(1);
    rect.SetAnchoredPosition(GetPosition(rect, from, GetUIParent));
    SlideAnim(rect, startAnchoredPosition2D, timeAnimationIn, timeDelayIn, ShowStart(onStart), ShowEnd(onShown),
              Ease::OutCubic);
}

void UIAnimation::SlideOut(MovePosition to, const Action& onHidden) {
    UiRect& rect = GetRectTransform();
    Tweens::Complete(rect);
    SlideAnim(rect, GetPosition(rect, to, GetUIParent), timeAnimationOut, timeDelayOut, {}, HideEnd(onHidden),
              Ease::InCubic);
    HideElements();
}

void UIAnimation::FaceIn(const Action& onStart, const Action& onShown) {
    Tweens::Complete(CanvasGroup());
    Tweens::Complete(GetRectTransform());
    Appear(0);
    const auto fade = [this, onStart, onShown] {
        FadeCanvasAnim(CanvasGroup(), timeAnimationIn, timeDelayIn, 1, ShowStart(onStart), ShowEnd(onShown),
                       Ease::OutCubic);
    };
    SlideAnim(GetRectTransform(), startAnchoredPosition2D, 0, 0, {}, fade, Ease::Linear);
}

void UIAnimation::FaceOut(const Action& onHidden) {
    Tweens::Complete(CanvasGroup());
    FadeCanvasAnim(CanvasGroup(), timeAnimationOut, timeDelayOut, 0, {}, HideEnd(onHidden), Ease::InCubic);
    HideElements();
}

void UIAnimation::ShowElements(const Action& onDone) {
    const std::vector<UIAnimation*> elements = Elements();
    if (elements.empty()) onDone();
    for (UIAnimation* element : elements) {
        element->SetLeaving(false);
        element->Play(element->animationIn, false, {}, element == elements.back() ? onDone : Action{}, {});
    }
}

void UIAnimation::HideElements() {
    for (UIAnimation* element : Elements()) element->Play(element->animationOut, false, {}, {}, {});
}

std::vector<UIAnimation*> UIAnimation::Elements() const {
    std::vector<UIAnimation*> elements;
    for (const Object* child : Owner().Children()) {
        UIAnimation* element = child->Find<UIAnimation>();
        if (element && !element->dontPlayWithParent) elements.push_back(element);
    }
    return elements;
}

Action UIAnimation::ShowStart(Action onStart) {
    return [this, onStart = std::move(onStart)] {
        if (onStart) onStart();
        m_StartEvent();
    };
}

Action UIAnimation::ShowEnd(Action onShown) {
    return [this, onShown = std::move(onShown)] {
        ShowElements([this, onShown] {
            SetStatus(UIAnimStatus::IsShow);
            if (onShown) onShown();
            m_ShowCompletedEvent();
        });
    };
}

Action UIAnimation::HideEnd(Action onHidden) {
    return [this, onHidden = std::move(onHidden)] {
        SetStatus(UIAnimStatus::IsHide);
        if (onHidden) Guarded(onHidden);
        m_HideCompletedEvent();
        if (const Action stored = std::exchange(onHideCompleted_, {})) stored();
        if (status_ != UIAnimStatus::IsHide) return;  // One of those callbacks has shown the panel again.

        CanvasGroup().SetBlocksPointer(false);
        Owner().SetActive(!hideAtEnd);
    };
}

void UIAnimation::SetLeaving(bool isLeaving) {
    isLeaving_ = isLeaving;
    CanvasGroup().interactable = !isLeaving;
}

void UIAnimation::Appear(float alpha) {
    hasAppeared_ = true;
    CanvasGroup().alpha = alpha;
    CanvasGroup().SetBlocksPointer(true);
    Owner().SetActive(true);
}

AlphaGroup& UIAnimation::CanvasGroup() const {
    AlphaGroup* group = Owner().Find<AlphaGroup>();
    return group ? *group : Owner().Add<AlphaGroup>();
}
