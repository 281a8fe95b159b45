/*
 * Clears an obstacle so that leaving the farm midway loses nothing. `TriggerBegin` checks the
 * dragged tool and hands over to `HandleDestroyObject`, which spends the tool and saves two marks,
 * cleared and still owed, before the timed `Clear` begins. `Clear` gives the yield and calls
 * `Init` again, which now finds the obstacle cleared, frees its cells and recycles it. Loading
 * takes the same way through `Init`, so a clearing that was cut short is finished there.
 */
#include "farm/production/GarbageController.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "data/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/store/Prefs.h"
#include "farm/production/BonusMaterial.h"
#include "farm/world/Building.h"
#include "farm/world/CameraCue.h"
#include "farm/world/MouseDownObject.h"
#include "farm/world/ObjFollow.h"
#include "farm/world/PlacementGrid.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Pace.h"
#include "framework/pool/ObjectPool.h"
#include "ui/shell/CoinManager.h"

namespace {

constexpr float WorkSeconds = 2;
constexpr float VanishSeconds = 0.5f;

// Any name that contains the word counts, and callers ask for a tree first, so a name with both
// words is treated as a tree.
bool IsTree(std::string_view name) { return name.find("tree") != std::string_view::npos; }
bool IsStone(std::string_view name) { return name.find("stone") != std::string_view::npos; }

/// Stored from the stroke of the tool until the yield has been given.
std::string ClearingKey(std::string_view key) { return fmt::format("isClearing:{}", key); }

}  // namespace

const char* GarbageController::ToolFor(std::string_view obstacleName) {
    return IsTree(obstacleName) ? ProductName::Saw : IsStone(obstacleName) ? ProductName::Hammer : ProductName::Shovel;
}

const char* GarbageController::YieldOf(std::string_view obstacleName) {
    return IsTree(obstacleName) ? ProductName::Plank : IsStone(obstacleName) ? ProductName::Stone : nullptr;
}

std::string GarbageController::AreaKey(int area, int index) { return fmt::format("map{}{}", area, index); }

std::string GarbageController::LooseKey(std::string_view obstacleName, Vec2i cell) {
    return fmt::format("{}{}{}", obstacleName, cell.x, cell.y);
}

bool GarbageController::IsOwed(std::string_view key) { return Prefs::Has(ClearingKey(key)); }

// `key_` is set before anything else because `isDestroy`, `SetIsDestroy` and `GiveYield` all work
// on it.
void GarbageController::Init(std::string key, bool isLockMap) {
    key_ = std::move(key);
    if (isDestroy()) {
        // The tool has been spent, but the farm was left before the work was done.
        if (IsOwed(key_)) GiveYield();
        // A run that ended while the tutorial's tree was being sawn has nothing left to tap.
        if (Owner().name == TutorialTreeName) Tutorial::Advance(TutorialStep::ClearTree, 0, 3);
        // The cells are freed while the obstacle still has its footprint; recycling comes last,
        // and nothing may touch the object after it.
        PlacementGrid::Current().DeleteArea(building->area);
        ObjectPool::Recycle(*this);
        return;
    }
    polygon->SetEnabled(!isLockMap);
    building->SetEnabled(!isLockMap);
    mouseDownObject->SetEnabled(!isLockMap);
    // The animator stays off until `Clear` needs it.
    anim->SetEnabled(false);
}

void GarbageController::LoadObjectInMap() {
    const Vec2i cell = building->area.position;
    if (isObjectInMap) Init(LooseKey(Owner().name, cell), false);
}

bool GarbageController::isDestroy() const { return !Prefs::GetString(key_).empty(); }

void GarbageController::SetIsDestroy(bool value) { Prefs::SetString(key_, value ? "True" : "False"); }

void GarbageController::TriggerBegin(Collider& other) {
    ObjFollow* icon = ObjFollow::ActingOn(Owner(), other, ObjectMouseDown::Garbage);
    // The wrong tool is ignored without a message; only the right tool with none left, checked
    // next, tells the player.
    if (!icon || !icon->productData || icon->productData->name != ToolFor(Owner().name)) return;
    if (icon->productData->total() <= 0) {
        PostEvent(EventID::OnNotEnought, MessagerUiNotEnought{icon->productData, 1});
        return;
    }
    // This must come first: `HandleDestroyObject` returns at once while `polygon` is enabled. It
    // also keeps a second touch from spending another tool during the work.
    polygon->SetEnabled(false);
    HandleDestroyObject(*icon);
    icon->isTrigger = true;
}

void GarbageController::FirstFrame() { anim->SetSpeed(RandomPace()); }

void GarbageController::OnViewCamTutorialHandle() {
    if (!Tutorial::IsAt(TutorialStep::ClearTree) || Owner().name != TutorialTreeName) return;
    CameraCue::HoldOn(Owner().Position() + TapRaise);
}

void GarbageController::HandleDestroyObject(const ObjFollow& objFollow) {
    if (polygon->IsEnabled()) return;
    objFollow.productData->AddTotal(-1);
    // Both marks are stored before the animation. If the farm is left within the next 2 + 0.5
    // seconds, the next `Init` sees a cleared obstacle whose yield is owed.
    SetIsDestroy(true);
    Prefs::SetInt(ClearingKey(key_), 1);
    StartRoutine(Clear());
}

Routine GarbageController::Clear() {
    anim->SetEnabled(true);
    anim->Play(WorkState);
    co_await Seconds(WorkSeconds);
    anim->Play(VanishState);
    co_await Seconds(VanishSeconds);
    GiveYield();
    // The cleared mark is set by now, so this call takes the removal branch and its second
    // argument has no effect.
    Init(key_, false);
}

void GarbageController::GiveYield() {
    // The debt is struck off first, so the `Init` that follows in `Clear` does not give the yield
    // twice.
    Prefs::Delete(ClearingKey(key_));
    // An obstacle that is neither tree nor stone has no material, and gets only the experience
    // below.
    if (const char* material = YieldOf(Owner().name)) BonusMaterial::Give(material, Owner().Position());
    if (IsTree(Owner().name)) Tutorial::Advance(TutorialStep::ClearTree, 2, 3);
    CoinManager::AddExp(DataManager::GameConfig()->expGarbage, &Owner());
}
