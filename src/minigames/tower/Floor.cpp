/*
 * Keeps one floor's queue of foes and tells the hero where to stand. A hero that enters becomes
 * the floor's child and learns where to return to, and any entry also marks empty floors for
 * breaking. A release asks for the first foe's checkpoint, and a beaten foe leaves the queue by
 * its signal.
 */
#include "minigames/tower/Floor.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "minigames/MiniGameHost.h"
#include "minigames/tower/Enemy.h"
#include "minigames/tower/Player.h"

namespace {

constexpr Vec2 RoofProbeStart{0, 1.5f};
constexpr float RoofProbeLength = 20;
constexpr float SettleSeconds = 0.1f;
constexpr float CrumbleSeconds = 0.3f;

}  // namespace

void Floor::FirstFrame() {
    select->Get<SpriteRenderer>().sortingLayer = SortingLayer::Canvas;
    for (Enemy* enemy : enemies) enemy->beaten.Connect(this, &Floor::DestroyEnemy);
    CallAfter(SettleSeconds, &Floor::FindRootPos);
}

void Floor::FindRootPos() {
    // With the queue empty the last checkpoint is kept, so a cleared floor still has a place to
    // return to.
    if (!enemies.empty()) rootPos_ = Owner().ToWorld().Inverse().Point(enemies.front()->GetCheckpoint());
}

void Floor::PhysicsStep() {
    const Vec2 start = Owner().Position() + RoofProbeStart;
    if (const auto hit = Physics::Raycast(start, {0, 1}, RoofProbeLength, {.hitsTriggers = false}))
        floorWhere_ = hit->collider.Owner().name == RoofName ? FloorWhere::Top : FloorWhere::Middle;
}

void Floor::OfferRootPos(const Collider& visitor) const {
    if (auto* returner = visitor.Owner().Find<IPreviousPosition>())
        returner->SetPreviousPosition(Owner().ToWorld().Point(rootPos_));
}

void Floor::MarkEmptyFloors() {
    if (!Player::instance) return;
    for (Object* floor : World::FindAllTagged(Tag)) {
        // Each mark replaces the one before, so of several empty floors the last one found stays
        // marked.
        if (floor->Get<Floor>().enemies.empty()) Player::instance->SetCanDestroyFloor(*floor);
    }
}

void Floor::TriggerBegin(Collider& other) {
    OfferRootPos(other);
    MarkEmptyFloors();
    if (!other.Is(Player::Tag)) return;
    other.Owner().SetParent(&Owner(), Object::Keep::WorldPlace);
    // A drag clears `canAttack` and a release sets it, so the floor lights up only for a hero that
    // is still held.
    select->SetActive(!Player::instance->canAttack);
}

void Floor::TriggerEnd(Collider& other) {
    if (other.Is(Player::Tag)) select->SetActive(false);
}

std::optional<Vec2> Floor::TakeHero() {
    select->SetActive(false);
    if (enemies.empty()) return {};
    return enemies.front()->GetCheckpoint();
}

void Floor::DestroyEnemy(Enemy& enemy) {
    // A foe that is no longer in the queue is not counted off the host's total a second time.
    if (std::erase(enemies, &enemy) == 0) return;
    MiniGameHost& host = *MiniGameHost::instance;
    --host.totalEnemy;
    FindRootPos();
    if (enemies.empty() && host.totalEnemy < 1) host.Win();
}

void Floor::BreakAway() {
    // While it crumbles it must neither be marked again nor take the hero with it.
    Owner().tag.clear();
    Owner().Get<Collider>().SetEnabled(false);

    // Without its collider the block would drop while it crumbles, so a middle floor loses its
    // gravity first.
    if (floorWhere_ == FloorWhere::Middle) Block().Get<Body>().gravityScale = 0;
    Block().Get<Collider>().SetEnabled(false);
    Block().Destroy(CrumbleSeconds);
    Tweens::Scale(Owner(), {1.05f, 0}, CrumbleSeconds).SetEase(Ease::InQuad);
    // Hung beside the block, so that neither the shrinking nor the block's destruction takes it
    // along.
    rubble->SetParent(Block().Parent(), Object::Keep::WorldPlace);
    rubble->SetActive(true);
}
