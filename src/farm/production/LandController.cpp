/*
 * Takes a plot from bare to sown, ripe and bare again. An icon that touches it arrives in
 * `TriggerBegin`, which sows if the icon carries a crop and harvests if not; the countdown arrives
 * in `HandleEvent`, which sets the picture and the ripeness. The stored seed decides whether the
 * plot is bare, while `data` points to the crop and forms part of the countdown's key. `data` must
 * therefore be set before the countdown is started.
 */
#include "farm/production/LandController.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "data/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "farm/production/AchievementManager.h"
#include "farm/production/BonusMaterial.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/StoreManager.h"
#include "farm/world/Building.h"
#include "farm/world/CameraCue.h"
#include "farm/world/ObjFollow.h"
#include "framework/helpers/Pace.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/Payment.h"

namespace {

constexpr Vec2 DiamondRaise{0, 1};

/// The tutorial begins with a field that is ready to harvest.
bool IsTutorialStart() { return Tutorial::IsAt(TutorialStep::SowAndHarvest, 0); }

}  // namespace

void LandController::SetNewID(int id) {
    idBuilding = id;
    // A new plot starts bare, whatever was stored under its id before.
    PlayerPrefSave::SetSeed(id, "");
}

void LandController::SetOldID(int id) {
    idBuilding = id;
    const std::string seed = PlayerPrefSave::GetSeed(id);
    if (seed.empty()) return;
    data = DataManager::ProductAsset()->GetProductByName(seed);
    if (data) {
        countDownTime->Init(KeyId(), data->time);
    } else {
        Log::Warning("Plot {} grows \"{}\", which is not in the product table; it is left bare", id, seed);
        // With the seed cleared, `Planting` accepts a new crop here; otherwise the plot would
        // count as sown for good.
        PlayerPrefSave::SetSeed(id, "");
    }
}

void LandController::HandleEvent() {
    // A time at or below zero means ripe. It is set back to exactly 0, so that the stage and the
    // progress below never work with a negative time.
    isHarvest_ = countDownTime->timeLife() <= 0;
    if (isHarvest_) countDownTime->SetTimeLife(0);
    ShowStage(GrowthStage(countDownTime->timeLife()));
    countDownTime->PostProgress();
}

void LandController::Planting(ProductData& crop) {
    // The stored seed is tested rather than `data`, because a refused crop leaves `data` set on a
    // bare plot.
    if (!IsPlaced() || !PlayerPrefSave::GetSeed(idBuilding).empty()) return;
    // A refused crop stays chosen while the plot stays bare: its seed is stored only once it is paid for.
    data = &crop;
    if (!Payment::CanPayCoins(crop.price, "Not enough coin to planting!")) {
        // There is no icon when `FirstFrame` sows the tutorial's wheat before one has touched the
        // plot.
        if (objFollow_) objFollow_->Drop();
        return;
    }

    CoinManager::AddCoin(-crop.price, nullptr, nullptr, "nosound");
    PlayerPrefSave::SetSeed(idBuilding, crop.name);
    ShowStage(crop.spStage1);
    // A time of 0 makes the tutorial's first crop ripe straight away.
    countDownTime->Init(KeyId(), IsTutorialStart() ? 0 : crop.time);
    PostEvent(EventID::OnFxPutIn, MessageFx{data, TypePut::PutIn, Owner().Position()});
    if (objFollow_) {
        // Set only after the crop has been paid for, so a refused or ignored sowing does not mark
        // the icon as used.
        objFollow_->isTrigger = true;
        SoundManager::Play(Sounds::Sow);
    }
}

void LandController::Harvest() {
    if (!isHarvest_) return;
    // `Collect` is handed over as a callback: the crop stays on the plot, with its seed stored,
    // until `Admit` runs it.
    StoreManager::Admit(*data, data->cropYields, [this] { Collect(); });
    // While the tutorial runs, only a harvest on the lesson's plot marks the icon as used.
    if (objFollow_ && (!Tutorial::IsRunning() || IsLesson())) objFollow_->isTrigger = true;
}

void LandController::Collect() {
    // `data` is emptied at once, but the reference keeps the crop at hand for the rewards below.
    ProductData& crop = *std::exchange(data, nullptr);
    isHarvest_ = false;
    // Without this, sowing the same picture again would look unchanged to `ShowStage`, which would
    // then skip its animation.
    plant->sprite = {};
    anim->SetEnabled(false);
    PlayerPrefSave::SetSeed(idBuilding, "");
    PlayerPrefSave::SetTimeGrowing(idBuilding, 0);
    countDownTime->Clear();

    PostEvent(EventID::OnFxPutIn, MessageFx{&crop, TypePut::Collect, Owner().Position()});
    CoinManager::AddExp(crop.exp, &Owner());
    crop.AddTotal(crop.cropYields);
    AchievementManager::Count(AchievementRow::HarvestCrops);
    SoundManager::Play(Sounds::Harvest);
    BonusMaterial::DrawTool(Owner().Position());
}

void LandController::PointerUp() {
    if (!tap_.Release() || !IsPlaced() || GameShell::IsShowUiMove()) return;
    PostEvent(EventID::OnClickObject, MessageObject{.pos = Owner().Position() + TapRaise,
                                                    .type = ObjectMouseDown::Crops,
                                                    .name = KeyId(),
                                                    .isHarvest = isHarvest_,
                                                    .timeCount = data ? countDownTime->timeLife() : 0,
                                                    .data = data});
    Util::objClick = Owner();
    squash.Play();
    Tutorial::Advance(TutorialStep::SowAndHarvest, 3, 4);
    Tutorial::Advance(TutorialStep::SowAndHarvest, 0, 1);
}

void LandController::TriggerBegin(Collider& other) {
    ObjFollow* icon = ObjFollow::Of(other, ObjectMouseDown::Crops);
    // The picker may hang over a neighbour, which the icon meets first: only the lesson's plot takes it unasked.
    if (!icon || !(icon->Reaches(Owner()) || IsLesson())) return;
    // Kept before the branch, because `Planting` and `Harvest` both report back to the icon
    // through this member.
    objFollow_ = icon;
    if (icon->productData) {
        Planting(*icon->productData);
    } else {
        Harvest();
    }
}

void LandController::Enabled() {
    Listen(EventID::OnSpeedUp, &LandController::OnSpeedUpHandle);
    Listen(EventID::OnViewCamTutorial, &LandController::OnViewCamTutorialHandle);
}

void LandController::FirstFrame() {
    anim->SetSpeed(RandomPace());
    // A restart at this point does not charge for the wheat twice, since `Planting` returns when a
    // seed is already stored.
    if (IsTutorialStart()) Planting(DataManager::ProductAsset()->Named(ProductName::Wheat));
}

void LandController::OnSpeedUpHandle(const MessagerCountDown& message) {
    // Without a crop `KeyId` is empty and would match a message whose key is empty too, hence the
    // test of `data`.
    if (!data || message.keyId != KeyId()) return;
    PostEvent(EventID::OnFxPutDiamond, MessageFx{.pos = Owner().Position() + DiamondRaise});
    countDownTime->SpeedUp();
}

void LandController::OnViewCamTutorialHandle() {
    if (!IsLesson()) return;
    CameraCue::HoldOn(Owner().Position() + TapRaise);
}

// Plot 3 with a crop named "corn" gives "3corn", so the same plot has a different countdown key
// for each crop.
std::string LandController::KeyId() const { return data ? std::to_string(idBuilding) + data->name : ""; }

bool LandController::IsPlaced() const { return Owner().Get<Building>().placed; }

bool LandController::IsLesson() const {
    return Tutorial::IsAt(TutorialStep::SowAndHarvest) && idBuilding == TutorialPlot;
}

void LandController::ShowStage(const Sprite& stage) {
    constexpr Vec2 SproutScale{0.9f, 0.6f};
    constexpr float SproutSeconds = 0.35f;
    // `HandleEvent` calls this on every tick; without the check the sprout animation would start
    // over each time.
    if (plant->sprite == stage) return;
    plant->sprite = stage;
    anim->SetEnabled(true);

    Object& crop = *plant->Owner().Parent();
    // A tween still running from the stage before would fight the new one over the same scale.
    Tweens::Kill(crop);
    crop.SetLocalScale(SproutScale);
    // Grows from 0.9 by 0.6 to full size in 0.35 seconds; the easing overshoots a little before it
    // settles.
    Tweens::Scale(crop, {1, 1}, SproutSeconds).SetEase(Ease::OutBack);
    PostEvent(EventID::OnFxStagesCrops, MessageFx{.pos = Owner().Position()});
}
