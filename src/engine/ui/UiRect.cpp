/*
 * Computes a rectangle's size and its object's local position from anchors, pivot and margins, and
 * runs the layouts that such changes make stale. The setters end in `Apply`, which places the
 * object and goes on to the children only if its own box has changed. Changed rectangles queue
 * themselves and their parents in `staleLayouts`, and the public getters empty that queue first,
 * so callers see settled values. Moves that others make directly on the object are found by
 * comparison with `placedAt_` and kept.
 */
#include "engine/ui/UiRect.h"

#include "engine/render/Camera.h"

namespace {

/// Layouts that settle do so within the depth of their nesting.
constexpr int MaxLayoutRounds = 32;

std::vector<Handle<UiRect>> staleLayouts;
bool isResolving = false;

}  // namespace

UiRect& UiRect::Of(Object& object) {
    UiRect* rect = object.Find<UiRect>();
    return rect ? *rect : object.Add<UiRect>();
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = Anchor::Centre;
    beyondAnchors_ = size;
    return SetAnchoredPosition(position);
}

UiRect& UiRect::Stretch(Margins margins, Vec2 anchorMin, Vec2 anchorMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    beyondAnchors_ = -margins.Total();
    // In a parent 200 wide, margins of 10 on the left and 30 on the right give a width of 160.
    // With a centred pivot the position is 10 - 40 * 0.5 = -10, which puts the pivot at 90 and the
    // left edge at 10.
    return SetAnchoredPosition(Vec2{margins.left, margins.bottom} + beyondAnchors_ * pivot_);
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return Apply();
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    return Apply();
}

Vec2 UiRect::AnchoredPosition() const {
    ResolveLayouts();
    return CurrentPosition();
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    position_ = position;
    // Forgets any move made from outside, which `Apply` would otherwise add to the new position.
    placedAt_ = Owner().LocalPosition();
    return Apply();
}

Vec2 UiRect::Size() const {
    ResolveLayouts();
    return size_;
}

UiRect& UiRect::SetSize(Vec2 size) {
    // Only the difference to the anchors is stored, so with anchors that lie apart the size still
    // follows the parent later on.
    beyondAnchors_ = size - AnchorBox().Size();
    return Apply();
}

Box UiRect::LocalBox() const {
    ResolveLayouts();
    return OwnBox();
}

Box UiRect::VisibleScreenBox() const {
    const Box box = WorldBox();
    UiScope scope;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const UiRect* rect = object->Find<UiRect>();
        if (rect) rect->Narrow(scope);
        // The root of the canvas is the last to narrow the scope; nothing above it counts.
        if (rect && rect->followView) break;
    }
    const Box visible = box.Intersected(scope.clip.value_or(box));
    return scope.tint.a <= 0 || visible.IsEmpty() ? Box{} : WorldToScreen().Bounds(visible);
}

void UiRect::SetWorldPosition(Vec2 position) {
    // Called for its effects: a pending camera move or layout has to happen first, or it would
    // shift the object after it was placed.
    ToWorld();
    Owner().SetPosition(position);
}

Affine UiRect::WorldToScreen() { return Camera::Main() ? Camera::Main()->ToScreen() : Affine{}; }

void UiRect::ResolveLayouts() {
    // A widget that asks for a size while it arranges comes back here; the flag makes that inner
    // call return at once with the values as they are.
    if (staleLayouts.empty() || std::exchange(isResolving, true)) return;
    for (int round = 0; round < MaxLayoutRounds && !staleLayouts.empty(); ++round) {
        // The queue is taken out whole, so whatever goes stale during this round waits for the
        // next one. What is left after the last round stays queued for the next call.
        for (UiRect* rect : std::exchange(staleLayouts, {})) {
            if (!rect) continue;
            // Cleared before arranging, so that the rectangle can be queued again by its own
            // widgets.
            rect->isQueued_ = false;
            // By index, since an `Arrange` that adds a widget to this object makes the vector
            // grow.
            for (std::size_t index = 0; index < rect->widgets_.size(); ++index) {
                Widget* widget = rect->widgets_[index];
                if (widget && widget->IsLive()) Guarded([widget] { widget->Arrange(); });
            }
        }
    }
    isResolving = false;
}

void UiRect::InvalidateLayout() {
    if (!widgets_.empty() && IsLive() && !std::exchange(isQueued_, true)) staleLayouts.emplace_back(this);
}

void UiRect::InvalidateParentLayout() {
    if (parent_) parent_->InvalidateLayout();
}

void UiRect::Narrow(UiScope& scope) const {
    for (const Widget* widget : widgets_) {
        if (widget && widget->IsLive()) widget->Narrow(scope);
    }
}

void UiRect::Attached() {
    // What lies under the pointer is kept for as long as no rectangle changes.
    Owner().Watch();
    // Once for the parent that loses this rectangle and, after the switch, once for the one that
    // gains it.
    InvalidateParentLayout();
    parent_ = Owner().Parent()->Find<UiRect>();
    InvalidateParentLayout();

    if (!std::exchange(isAttached_, true)) {
        // Children that had rectangles before this object got one start to hang from it now.
        for (const Object* child : Owner().Children()) {
            if (UiRect* rect = child->Find<UiRect>()) rect->parent_ = this;
        }
    } else if (Owner().LocalPosition() != placedAt_) {
        // The move to the new parent kept the object's place in the world.
        placedAt_ = Owner().LocalPosition();
        position_ = placedAt_ - AnchorPoint();
    }
    Apply();
}

const Affine& UiRect::ToWorld() const {
    const UiRect* root = this;
    while (!root->followView && root->parent_) root = root->parent_;
    if (root->followView) root->followView();
    ResolveLayouts();
    return Owner().ToWorld();
}

Box UiRect::AnchorBox() const {
    const Box parent = parent_ ? parent_->OwnBox() : Box{};
    return {parent.min + parent.Size() * anchorMin_, parent.min + parent.Size() * anchorMax_};
}

Vec2 UiRect::AnchorPoint() const {
    const Box anchors = AnchorBox();
    return anchors.min + anchors.Size() * pivot_;
}

UiRect& UiRect::Apply() {
    // Takes in a move from outside: with `position_` 5 and `placedAt_` 50, an object found at 60
    // continues with position 15.
    position_ = CurrentPosition();
    placedAt_ = AnchorPoint() + position_;
    Owner().SetLocalPosition(placedAt_);

    const Vec2 size = AnchorBox().Size() + beyondAnchors_;
    size_ = {std::max(size.x, 0.f), std::max(size.y, 0.f)};
    // The box is relative to the pivot, so a new pivot reaches the children even if the size stays
    // the same.
    if (std::exchange(applied_, OwnBox()) == OwnBox()) return *this;

    Owner().NoteChange();
    InvalidateLayout();
    InvalidateParentLayout();
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        if (UiRect* child = Owner().Child(index).Find<UiRect>()) child->Apply();
    }
    return *this;
}

void Widget::Attached() {
    // Attaching again, as after a change of parent, must not list the widget twice.
    if (rect_) return;
    rect_ = UiRect::Of(Owner());
    rect_->widgets_.emplace_back(this);
}
