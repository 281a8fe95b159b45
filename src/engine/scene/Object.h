/// A node of a scene: a name, a place relative to its parent, and the components and children that it owns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ChangeStamp.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Object final : public SceneNode {
public:
    std::string name;
    std::string tag;
    /// 0 to 31; a camera draws only the layers in its mask. A new child starts on its parent's.
    int layer = 0;
    /// Orders what the sorting layer and order leave tied: the smaller is in front.
    float depth = 0;

    std::string Path() const override;

    // ---- Hierarchy

    /// Scenes are the children of one nameless root, which has none.
    Object* Parent() const { return parent_; }
    Object& AddChild(std::string childName, Vec2 localPosition = {});
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the loop over it may add, move and destroy children.
    std::vector<Object*> Children() const;
    /// The first descendant of that name, depth first, active or not.
    Object* FindChild(std::string_view childName) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    enum class Keep { LocalPlace, WorldPlace };
    /// Becomes the last child of `parent`, or of the active scene's root when there is none.
    void SetParent(Object* parent, Keep keep = Keep::LocalPlace);
    void SetSiblingIndex(int index);

    /// Calls `visit(Object&)` on this object and all below it, parents first. `visit` must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->ForEachInTree(visit);
    }

    // ---- Life

    /// The object's own switch.
    bool IsActive() const { return isActive_; }
    void SetActive(bool isActive);
    /// Destroys the object and all below it at the end of the frame, or of the frame `delay` seconds from now.
    void Destroy(float delay = 0);
    /// `Destroy` has been called, and the end of the frame is still to come.
    bool IsDoomed() const { return isDoomed_; }

    // ---- Components

    /// On an active object the component is created at once, before the caller can wire it; builders work on objects
    /// that are not active yet.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        T* component = new T(std::forward<Args>(arguments)...);
        Adopt(component);
        return *component;
    }

    /// The first component that is a `T` (a class or an interface), or none.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) FailToFind(typeid(T));
        return *found;
    }

    /// Looks at this object, then at each ancestor.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindAbove<T>();
    }

    /// Looks at this object, then depth first at its descendants, active or not.
    template <class T>
    T* FindBelow() const {
        if (T* found = Find<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->FindBelow<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `call(Component&)` on each live component; an error in one is logged and the others still hear.
    template <class Call>
    void Notify(Call&& call) {
        for (std::size_t index = 0; index < components_.size(); ++index) {
            Component& component = *components_[index];
            if (component.IsLive()) component.Guard([&] { call(component); });
        }
    }

    /// Calls an action by name on every component that has it. It is an error when none has.
    void Send(std::string_view action, std::optional<float> argument = {});

    // ---- Place

    Vec2 LocalPosition() const { return position_; }
    float LocalRotation() const { return rotation_; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return ToWorld().origin; }
    float Rotation() const { return rotation_ + (parent_ ? parent_->Rotation() : 0); }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0)); }

    const Affine& ToWorld() const {
        if (isMoved_) RefreshPlace();
        return toWorld_;
    }
    /// A `ChangeStamp` that moves on whenever the place in the world may have changed since it was last asked for: by
    /// the object's own place, its parent's, or a new parent.
    std::uint64_t PlaceStamp() const { return placeStamp_; }

private:
    friend class Template;
    friend class World;

    Object(std::string objectName, Object* parent, bool isActive);

    /// Makes a child that is switched on but gets no calls until `Wake`, so that a builder can wire it.
    Object& AddDormantChild(std::string childName);
    void Wake();
    void Adopt(Component* component);
    [[noreturn]] void FailToFind(const std::type_info& type) const;
    std::unique_ptr<Object> TakeFromParent();
    void NotifyAttached();
    void RefreshActivity();
    void MarkMoved();
    void RefreshPlace() const;

    Object* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Affine toWorld_;
    mutable bool isMoved_ = true;  // When set, it is set on every descendant too.
    std::uint64_t placeStamp_ = ChangeStamp::Next();
    bool isActive_ = true;
    bool isDormant_ = false;
    bool isDoomed_ = false;
};
