/*
 * Keeps a tree in which a parent owns its children, and works out two inherited things from it:
 * whether an object is active in its scene, and its place in the world. Activity is pushed down at
 * once by `RefreshActivity`, which then tells the components; a place is only marked stale by
 * `MarkMoved` and computed when `ToWorld` asks. `Destroy` just lists the object in the shared
 * `Agenda`, for `World::DestroyDoomed` to free.
 */
#include "engine/scene/Object.h"

Object::Object(std::string objectName, Object* parent, bool isActive)
    : name(std::move(objectName)), layer(parent ? parent->layer : 0), parent_(parent) {
    isActiveInScene_ = isActive;
}

// The nameless root is left out: a scene `Level` reads "Level", and its child `Door` reads
// "Level/Door".
std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
    Object& child = *children_.emplace_back(new Object(std::move(childName), this, isActiveInScene_));
    // Set without `MarkMoved`: a new object starts out marked, with a fresh stamp.
    child.position_ = localPosition;
    return child;
}

Object& Object::AddDormantChild(std::string childName) {
    Object& child = AddChild(std::move(childName));
    child.isDormant_ = true;
    child.isActiveInScene_ = false;
    return child;
}

void Object::Wake() {
    isDormant_ = false;
    RefreshActivity();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (Object* found = child->name == childName ? child.get() : child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// The caller gets the only owner: dropping the result destroys the whole subtree, as `World::Free`
// does. `parent_` still names the old parent.
std::unique_ptr<Object> Object::TakeFromParent() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = Agenda::Get().activeScene;
    if (!parent_ || parent->IsWithin(*this)) Fail("{} cannot become a child of {}", Path(), parent->Path());

    // Taken while the old parent still counts. Asking for both places also clears their stale
    // marks, so `MarkMoved` below gives the subtree new stamps.
    const Affine place = parent->ToWorld().Inverse() * ToWorld();
    std::unique_ptr<Object> self = TakeFromParent();
    parent->children_.push_back(std::move(self));
    parent_ = parent;
    NoteChange();
    if (keep == Keep::WorldPlace) {
        // A mirrored place has a negative cross product and is kept as a negative x scale: axes
        // (-2, 0) and (0, 3) give -6, so the heading is that of (2, 0) and the scale {-2, 3}.
        const float mirror = Cross(place.x, place.y) < 0 ? -1.f : 1.f;
        position_ = place.origin;
        rotation_ = Heading(place.x * mirror);
        scale_ = {Length(place.x) * mirror, Length(place.y)};
    }
    MarkMoved();
    NotifyAttached();
    RefreshActivity();
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::unique_ptr<Object> self = TakeFromParent();
    // Counted after the removal, so the index is among the other siblings: with two of them left,
    // 5 becomes 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
    NoteChange();
    NotifyAttached();
}

void Object::NotifyAttached() {
    for (std::size_t index = 0; index < components_.size(); ++index) components_[index]->Attached();
}

void Object::SetActive(bool isActive) {
    isActive_ = isActive;
    RefreshActivity();
}

// All flags of the tree change before any component is told, so that each call sees a consistent scene.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    const auto flip = [&affected](Object& object, const auto& flipChild) -> void {
        const bool isActive =
            object.isActive_ && !object.isDormant_ && (!object.parent_ || object.parent_->isActiveInScene_);
        // An object whose state stays the same ends the descent, since nothing below it can change
        // either.
        if (std::exchange(object.isActiveInScene_, isActive) == isActive) return;
        for (const auto& component : object.components_) affected.push_back(component.get());
        for (const auto& child : object.children_) flipChild(*child, flipChild);
    };
    flip(*this, flip);
    for (Component* component : affected) component->Refresh();
}

void Object::Destroy(float delay) {
    if (delay > 0) {
        Scheduler::Get().CallAfter(*this, delay, [this] { Destroy(); });
    } else if (!std::exchange(isDoomed_, true)) {
        Agenda::Get().doomedObjects.emplace_back(this);
    }
}

void Object::Adopt(Component* component) {
    components_.emplace_back(component);
    component->owner_ = this;
    component->node_ = this;
    component->Attached();
    component->Refresh();
}

void Object::FailToFind(const std::type_info& type) const {
    Fail("{} has no {}: add one in its builder", Path(), TypeName(type));
}

void Object::Send(std::string_view action, std::optional<float> argument) {
    bool isKnown = false;
    // Every component is asked, even after one has answered; the index and the fresh size let an
    // action add components.
    for (std::size_t index = 0; index < components_.size(); ++index)
        isKnown |= components_[index]->Receive(action, argument);
    if (!isKnown) Log::Error("no component of {} has the action \"{}\": check its spelling", Path(), action);
}

void Object::SetLocalPosition(Vec2 position) {
    if (std::exchange(position_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Point(position) : position);
}

// An object already marked has not had its place asked for since, so no answer kept since then depends on it, and its
// stamp is already later than any such answer.
void Object::MarkMoved() {
    if (std::exchange(isMoved_, true)) return;
    placeStamp_ = ChangeStamp::Next();
    NoteChange();
    for (const auto& child : children_) child->MarkMoved();
}

void Object::RefreshPlace() const {
    const Affine local = Affine::From(position_, rotation_, scale_);
    // `ToWorld` refreshes stale ancestors first, so clearing this mark never leaves a marked
    // object above a clean one. With an unrotated parent at x 10 of scale 2, a local x of 3 gives
    // 16.
    toWorld_ = parent_ ? parent_->ToWorld() * local : local;
    isMoved_ = false;
}
