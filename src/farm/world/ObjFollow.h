/// The icon that follows the finger out of the action picker. The objects that it touches act on it, each in its
/// `TriggerBegin`: `if (ObjFollow* icon = ObjFollow::ActingOn(Owner(), other, kind))`.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/Enums.h"
#include "framework/GameComponent.h"

class SpriteRenderer;
struct ProductData;

class ObjFollow : public GameComponent {
public:
    Handle<SpriteRenderer> spIcon;
    /// A seed, a feed, a recipe or a tool; none for the sickle and the basket.
    ProductData* productData = nullptr;
    /// The kind of object that it acts on.
    ObjectMouseDown type = ObjectMouseDown::None;
    /// Set by each object that it has acted on.
    bool isTrigger = false;

    /// The icon that `contact` belongs to, if it is one for this kind of object.
    static ObjFollow* Of(const Collider& contact, ObjectMouseDown kind);
    /// Like `Of`, but only when the icon `Reaches` the target.
    static ObjFollow* ActingOn(const Object& target, const Collider& contact, ObjectMouseDown kind);
    /// A drag starts its work on the object last tapped, and from there sweeps on over any other.
    bool Reaches(const Object& target) const;

    /// Shows the product, or `sprite` when there is none.
    void FillData(ProductData* product, ObjectMouseDown kind, Sprite sprite);
    /// Ends the drag, if it is still going on: frees the camera and goes back to the pool.
    void Drop();

private:
    void Enabled() override;
    void Update() override;
    void OnLevelUpHandle() { Drop(); }
    void Lean(Vec2 motion);
    void ReportToTutorial() const;
};
