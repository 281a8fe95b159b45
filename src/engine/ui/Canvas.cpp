/*
 * Keeps the list of canvases and walks the tree below each one to draw it, to find what a pointer
 * hits and to measure it. The drawing and hit walks hand a scope of tint, clip and pointer
 * blocking down by copy, so what a rectangle narrows holds for its own branch and not for its
 * siblings. A rectangle with `followView` set is the root of another canvas, and the walks stop
 * there. A screen canvas takes its size, scale and place from a camera's view and its scaler.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace {

/// In the order of their creation, which is how drawing breaks ties too.
std::vector<Canvas*> createdCanvases;

/// Calls `visit(Object&, UiRect*)` on the active children that belong to the same canvas, until it answers true.
template <class Visit>
void VisitChildren(const Object& object, bool isFrontFirst, Visit visit) {
    // Read once before the loop, so `visit` must not add or remove children.
    const int count = object.ChildCount();
    for (int index = 0; index < count; ++index) {
        Object& child = object.Child(isFrontFirst ? count - 1 - index : index);
        if (!child.IsActiveInScene()) continue;
        const UiRect* rect = child.Find<UiRect>();
        if (!(rect && rect->followView) && visit(child, rect)) return;
    }
}

void PaintTree(Painter& painter, const Object& object, const UiRect* rect, const UiScope& outer) {
    UiScope scope = outer;
    if (rect) rect->Narrow(scope);
    // Nothing below can show either, so the whole branch is skipped, before any clip is pushed.
    if (scope.tint.a <= 0 || (scope.clip && scope.clip->IsEmpty())) return;

    // Only a rectangle that changed the clip pushes one, and the same flag pops it after the
    // children.
    const bool isClipped = scope.clip != outer.clip;
    if (isClipped) painter.PushClip(*scope.clip);
    if (rect) {
        for (Widget* widget : rect->Widgets()) {
            if (widget && widget->IsLive()) widget->Paint(painter, scope);
        }
    }
    VisitChildren(object, false, [&](const Object& child, const UiRect* childRect) {
        PaintTree(painter, child, childRect, scope);
        return false;
    });
    if (isClipped) painter.PopClip();
}

bool Blocks(const UiRect& rect, Vec2 position) {
    const Affine& toWorld = rect.Owner().ToWorld();
    // An object scaled flat has no inverse, and no area to hit.
    if (Cross(toWorld.x, toWorld.y) == 0) return false;
    const Vec2 local = toWorld.Inverse().Point(position);
    return rect.LocalBox().Contains(local) && std::ranges::any_of(rect.Widgets(), [local](const Widget* widget) {
               return widget && widget->IsLive() && widget->Blocks(local);
           });
}

// Goes through the tree in the reverse of the drawing order, children before their parent, so the
// first hit is the front-most. The tint is not looked at: a faded branch still stops the pointer.
Object* HitTree(Object& object, const UiRect* rect, UiScope scope, Vec2 position) {
    if (rect) rect->Narrow(scope);
    if (!scope.blocksPointer || (scope.clip && !scope.clip->Contains(position))) return nullptr;

    Object* hit = nullptr;
    VisitChildren(object, true, [&](Object& child, const UiRect* childRect) {
        hit = HitTree(child, childRect, scope, position);
        return hit != nullptr;
    });
    return !hit && rect && Blocks(*rect, position) ? &object : hit;
}

/// In the world, around the rectangles of the whole tree.
Box TreeBounds(const Object& object, const UiRect* rect) {
    Box bounds = object.ToWorld().Bounds(rect ? rect->LocalBox() : Box{});
    VisitChildren(object, false, [&bounds](const Object& child, const UiRect* childRect) {
        bounds = bounds.Joined(TreeBounds(child, childRect));
        return false;
    });
    return bounds;
}

}  // namespace

float CanvasScaler::Rule::ScaleFactor(Vec2 screenSize) const {
    const Vec2 scales = screenSize / reference;
    // Blends the two scales by ratio, as x^(1 - match) * y^match. A 1920x1440 screen against
    // 1280x720 gives scales of 1.5 and 2. Match 1 takes 2, which would leave the canvas 960 wide;
    // `expands` lowers it to 1.5, for a canvas of 1280x960.
    const float matched = scales.x * std::pow(scales.y / scales.x, match);
    return expands ? std::min({matched, scales.x, scales.y}) : matched;
}

Canvas::Canvas(Space space, int order) : space_(space) {
    sortingLayer = SortingLayer::Canvas;
    sortingOrder = order;
}

const std::vector<Canvas*>& Canvas::All() { return createdCanvases; }

void CanvasScaler::Attached() {
    // Makes the next `ScaleFactor` search again, even if an earlier search found nothing.
    if (Canvas* canvas = Owner().Find<Canvas>()) canvas->isScalerSought_ = false;
}

float Canvas::ScaleFactor() const {
    if (space_ == Space::World) return Length((UiRect::WorldToScreen() * Owner().ToWorld()).x);
    // `hadScaler_` tells a scaler that has gone from one that was never there, so a canvas without
    // one does not search on each call.
    if (!isScalerSought_ || (hadScaler_ && !scaler_)) {
        scaler_ = Owner().Find<CanvasScaler>();
        isScalerSought_ = true;
        hadScaler_ = scaler_ != nullptr;
    }
    const CanvasScaler* scaler = scaler_;
    return (scaler ? scaler->rule : CanvasScaler::Rule{}).ScaleFactor(Screen::Size());
}

void Canvas::FollowView() {
    if (space_ == Space::World) return;
    const Camera* viewer = camera && camera->IsLive() ? camera.Get() : Camera::Main();
    const Box view = viewer ? viewer->View() : Screen::Bounds();
    const Vec2 size = Vec2(Screen::Size()) / ScaleFactor();
    // World units to one canvas unit: a camera of size 5 over a canvas 720 high gives 10 / 720.
    const float unit = (viewer ? 2 * viewer->size : view.Size().y) / size.y;

    if (!Near(size, rect_->Size())) rect_->SetSize(size);
    const float parentScale = Length(Owner().Parent()->ToWorld().y);
    // The parent's scale is divided out, so the canvas fits the view whatever it hangs below.
    // Under a parent scaled to zero the old scale stays.
    if (parentScale > 0) Owner().SetLocalScale(unit / parentScale);
    Owner().SetPosition(view.Centre());
}

Object* Canvas::HitTest(Vec2 position) const { return HitTree(Owner(), rect_, {}, position); }

// Children may stick out of a world canvas, so its whole tree is measured, without regard to
// clips.
Box Canvas::MeasureBounds() const { return space_ == Space::Screen ? rect_->WorldBox() : TreeBounds(Owner(), rect_); }

void Canvas::Draw(Painter& painter) { PaintTree(painter, Owner(), rect_, {}); }

void Canvas::Attached() {
    if (rect_) return;
    rect_ = UiRect::Of(Owner());
    // Holds a handle rather than `this`, so a call after the canvas is gone does nothing. Setting
    // it also marks the rectangle as a canvas root for `VisitChildren`.
    rect_->followView = [self = Handle<Canvas>(this)] {
        if (self) self->FollowView();
    };
    if (space_ == Space::World) Owner().SetLocalScale(1 / ArtUnitsPerWorldUnit);
    FollowView();
}

void Canvas::Created() {
    createdCanvases.push_back(this);
    FollowView();
}

void Canvas::Destroyed() { std::erase(createdCanvases, this); }
