/*
 * Carries a tree through growth, harvest, wilting and felling. `SetOldID` ties it to its product
 * and countdown, whose ticks reach `HandleEvent` to choose the picture and mark it ripe. A harvest
 * icon leads through `Hartvest` and the store's check to `Collect`, which starts the next growth
 * or wilts the tree. The harvest count in the save decides between the two. A saw on a spent tree
 * leads to `HandleDestroyObject`, which stores the result at once and then plays the fall.
 */
#include "farm/production/OldTreeController.h"

#include "data/DataManager.h"
#include "data/PlayerPrefSave.h"
#include "data/ProductName.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "farm/production/AchievementManager.h"
#include "farm/production/BonusMaterial.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/GarbageController.h"
#include "farm/production/StoreManager.h"
#include "farm/world/Building.h"
#include "farm/world/ObjFollow.h"
#include "farm/world/PlacementGrid.h"
#include "framework/helpers/Saturating.h"
#include "framework/helpers/Util.h"
#include "framework/pool/ObjectPool.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"

void OldTreeController::SetOldID(int id) {
    // The order matters: the harvest count is kept under `idBuilding`, and `GrowOrWilt` reads it
    // along with `data`. The countdown key joins id and product name, so id 7 with a product named
    // "Apple" has "7Apple".
    idBuilding = id;
    data = &DataManager::ProductAsset()->Named(nameProduct);
    countDownTime->SetKey(std::to_string(id) + data->name);
    GrowOrWilt();
}

void OldTreeController::GrowOrWilt() {
    if (IsSpent()) return WiltedTree();
    countDownTime->Init(countDownTime->keyId, data->time);
}

// Without a wilted form a tree is never spent and goes on bearing. With a limit of 3, the third
// harvest raises the count from 2 to 3 and makes this true.
bool OldTreeController::IsSpent() const {
    return objWilted && Prefs::GetInt(HarvestCountKey()) >= DataManager::GameConfig()->NumHarvestOldTree;
}

void OldTreeController::HandleEvent() {
    isHarvest_ = countDownTime->timeLife() <= 0;
    // Time below zero is set back to 0 before the picture and the progress are taken from it.
    if (isHarvest_) countDownTime->SetTimeLife(0);
    plant->sprite = GrowthStage(countDownTime->timeLife());
    countDownTime->PostProgress();
}

void OldTreeController::Hartvest() {
    // `Collect` runs only if the store has room for the whole yield; otherwise the tree stays ripe
    // and nothing is counted.
    if (isHarvest_) StoreManager::Admit(*data, data->cropYields, [this] { Collect(); });
}

void OldTreeController::Collect() {
    data->AddTotal(data->cropYields);
    CoinManager::AddExp(data->exp, &Owner());
    PostEvent(EventID::OnFxPutIn, MessageFx{data, TypePut::Collect, plant->Owner().Position()});
    SoundManager::Play(Sounds::Harvest);
    squash.Play();

    // Counted before `IsSpent` is asked, so that the last harvest wilts the tree at once instead
    // of starting one more growth.
    if (objWilted) Prefs::SetInt(HarvestCountKey(), SaturatingAdd(Prefs::GetInt(HarvestCountKey()), 1));
    // The finished countdown is dropped before `GrowOrWilt` calls `Init` for the next one. A spent
    // tree skips this, since `WiltedTree` sets its time to 0.
    if (!IsSpent()) countDownTime->Clear();
    GrowOrWilt();
    RandomMaterial();
}

void OldTreeController::WiltedTree() {
    if (!objWilted) return;
    isHarvest_ = false;
    countDownTime->SetTimeLife(0);
    objWilted->SetActive(true);
    tree->SetActive(false);
}

void OldTreeController::RandomMaterial() { BonusMaterial::DrawSupply("Old tree", Owner().Position()); }

// All of it is stored at the cut, so that a run which ends while the tree falls neither loses nor repeats the yield.
void OldTreeController::HandleDestroyObject(ProductData& yield) {
    // With the collider off, the falling tree takes no further tap or saw during the 2.5 seconds
    // of `Fall`.
    box->SetEnabled(false);
    DataManager::ProductAsset()->Named(ProductName::Plank).AddTotal(1);
    yield.AddTotal(1);
    if (yield.name == ProductName::Cherry) AchievementManager::Count(AchievementRow::FellCherryTrees);
    DataManager::ShopAsset()->DestroyOldTre(nameProduct);
    PlayerPrefSave::DeleteBuilding(idBuilding);
    // The routine keeps this pointer across its waits, so `yield` must outlive the fall;
    // `TriggerBegin` passes the product's own entry.
    StartRoutine(Fall(&yield));
}

Routine OldTreeController::Fall(ProductData* yield) {
    constexpr float SawingSeconds = 2;
    constexpr float FallingSeconds = 0.5f;
    anim->SetEnabled(true);
    anim->Play(GarbageController::WorkState);
    co_await Seconds(SawingSeconds);

    anim->Play(GarbageController::VanishState);
    co_await Seconds(FallingSeconds);

    PostEvent(EventID::OnFxMaterial, MessageFx{.data = yield, .pos = Owner().Position()});
    // The cells stay taken until the tree is gone from view. Recycling comes last, because the
    // steps before it still use this object and its building.
    PlacementGrid::Current().DeleteArea(building->area);
    ObjectPool::Recycle(*this);
}

void OldTreeController::PointerUp() {
    // `Release` is asked first, so the press is ended even when the building is unplaced or a move
    // is under way.
    if (!tap_.Release() || !building->placed || GameShell::IsShowUiMove()) return;
    PostEvent(EventID::OnClickObject, MessageObject{.pos = Owner().Position() + TapRaise,
                                                    .type = ObjectMouseDown::OldTree,
                                                    .name = countDownTime->keyId,
                                                    .wiltedTree = objWilted,
                                                    .isHarvest = isHarvest_,
                                                    .timeCount = countDownTime->timeLife(),
                                                    .data = data});
    Util::objClick = Owner();
    squash.Play();
}

void OldTreeController::TriggerBegin(Collider& other) {
    // An icon with a product is a tool; one without is the harvest. The early returns leave
    // `isTrigger` unset, so a contact that is refused here does not mark the icon as used.
    ObjFollow* icon = ObjFollow::ActingOn(Owner(), other, ObjectMouseDown::OldTree);
    if (!icon || !building->placed) return;
    if (ProductData* tool = icon->productData) {
        // A saw that sweeps on through the orchard spares whatever still bears.
        if (tool->name != ProductName::Saw || !IsSpent()) return;
        if (tool->total() <= 0) return PostEvent(EventID::OnNotEnought, MessagerUiNotEnought{tool, 1});
        HandleDestroyObject(*data);
    } else {
        Hartvest();
    }
    icon->isTrigger = true;
}

void OldTreeController::OnSpeedUpHandle(const MessagerCountDown& message) {
    // The event reaches every tree, and the countdown key picks out the one that is meant. `data`
    // is null until an id has been set.
    if (!data || message.keyId != countDownTime->keyId) return;
    PostEvent(EventID::OnFxPutDiamond, MessageFx{.pos = Owner().Position() + TapRaise});
    countDownTime->SpeedUp();
}
