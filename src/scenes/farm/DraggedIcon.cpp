/*
 * Makes the template of the dragged icon: a small touch circle on the root, with a glittering
 * trail and the picture as children.
 */
#include "scenes/farm/DraggedIcon.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "farm/world/ObjFollow.h"
#include "scenes/theme/Effects.h"

namespace {

void BuildObjFollow(Object& root) {
    // Small enough to pass between the corners of two plots that are not meant.
    constexpr float TouchRadius = 0.06f;
    constexpr int OverTheUi = 100;
    root.Add<Body>(Body::Type::Kinematic);
    root.Add<Collider>(Shape::Circle(TouchRadius), true).takesPointer = false;

    ParticleSettings trail = Effects::Glitter();
    // With lifetimes of 0.3 to 0.5 seconds, 24 a second keeps about 7 to 12 alive at a time.
    trail.rate = 24;
    trail.spawnRadius = 0.25f;
    trail.lifetime = {0.3f, 0.5f};
    trail.size = {0.14f, 0.26f};
    root.AddChild("trail").Add<ParticleSystem>(trail).sortingLayer = SortingLayer::Foreground;

    // Starts without a sprite, and sits 0.3 above the point that touches.
    SpriteRenderer& icon = root.AddChild("spIcon", {0, 0.3f}).Add<SpriteRenderer>(Sprite{}, OverTheUi);
    icon.sortingLayer = SortingLayer::Canvas;
    icon.Owner().SetLocalScale(1.3f);
    root.Add<ObjFollow>().spIcon = icon;
}

}  // namespace

Template ObjFollowTemplate() { return {"ObjFollow", BuildObjFollow}; }
