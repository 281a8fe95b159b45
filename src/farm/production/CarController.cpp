#include "farm/production/CarController.h"

#include "data/Amounts.h"
#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Prefs.h"
#include "engine/tween/WaypointPath.h"
#include "farm/production/AchievementManager.h"
#include "farm/production/BonusMaterial.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/UIToast.h"

namespace {

// Flags in the save: the truck is out; it is on its way back; its reward waits.
constexpr std::string_view IsRun = "isRun";
constexpr std::string_view IsCarback = "isCarback";
constexpr std::string_view IsClick = "isClick";
// The reward of the current or the last trip.
constexpr std::string_view TruckCoinKey = "coinOrder";
constexpr std::string_view TruckExpKey = "expOrder";

bool IsSet(std::string_view flag) { return Prefs::GetInt(flag) == 1; }

}  // namespace

void CarController::Enabled() { Listen(EventID::CarStart, &CarController::TruckGoods); }

void CarController::FirstFrame() {
    path_ = Owner().Get<WaypointPath>();
    // A trip has no timer: one that was under way has ended by now.
    const bool isOwed = IsSet(IsRun) || IsSet(IsClick);
    ShowOnly(isOwed ? *CarGold : *CarIdle);
    ShowRewardWaiting(false);
    if (isOwed) TruckGoldEnd();
}

void CarController::Update() {
    if (!path_->IsPlaying()) return;
    // The pictures are drawn for a road that leads to the right.
    const Vec2 facing{path_->Forward().x < 0 ? -1 : 1, 1};
    Cargoods->Owner().SetLocalScale(facing);
    CarGold->Owner().SetLocalScale(facing);
}

void CarController::TruckGoods(const OrderData& orderData) {
    if (IsSet(IsRun)) return UIToast::Show("Car is shipping orders!");
    // A copy, because the last trip's reward can raise the level, which rebuilds the rows.
    const OrderData sent = orderData;
    if (IsSet(IsClick)) CarRceiveGold();

    Prefs::SetInt(TruckCoinKey, sent.coin);
    Prefs::SetInt(TruckExpKey, sent.exp);
    Prefs::SetInt(IsRun, 1);
    DataManager::OrderAsset()->PustOrder(sent.name);

    SoundManager::Play(Sounds::TruckEngine);
    ShowOnly(*Cargoods);
    path_->Restart();

    PostEvent(EventID::OnResetOrder, sent);
    PostEvent(EventID::OnLoadUiOrderMap);
    Log::Info("===============start Car");
    PostEvent(EventID::OnUpdateBonus);
    AchievementManager::Count(AchievementRow::SendOrders);
    Tutorial::Advance(TutorialStep::SendOrder, 2, 3);
}

void CarController::TruckGold() {
    ShowOnly(*CarGold);
    CarGold->Play("go_reward");
    Log::Info("===============gold Car");
    path_->PlayBackwards();
    Prefs::SetInt(IsCarback, 1);
}

void CarController::TruckGoldEnd() {
    Prefs::SetInt(IsClick, 1);
    Prefs::SetInt(IsCarback, 0);
    Prefs::SetInt(IsRun, 0);
    SoundManager::Play(Sounds::TruckHorn);
    CarGold->Play("idle_reward");
    ShowRewardWaiting(true);
    Tutorial::Advance(TutorialStep::BuildFoodProcessor, 3, 4);
}

void CarController::PointerDown() { isPressed_ = !Util::IsMouseOverUI(); }

// Without a distance or a time rule, but a press or a release that a widget stops is not the truck's.
void CarController::PointerUp() {
    if (std::exchange(isPressed_, false) && !Util::IsMouseOverUI() && IsSet(IsClick)) CarRceiveGold();
}

void CarController::CarRceiveGold() {
    ShowOnly(*CarIdle);
    Prefs::SetInt(IsClick, 0);
    CoinManager::AddCoin(Payable(Prefs::GetInt(TruckCoinKey)), &Owner());
    CoinManager::AddExp(Payable(Prefs::GetInt(TruckExpKey)), &Owner());
    particle->Play();
    BonusMaterial::DrawSupply("Car claim", Owner().Position());
    ShowRewardWaiting(false);
    Tutorial::Advance(TutorialStep::BuildFoodProcessor, 4, 5);
}

void CarController::ShowOnly(const Rig& look) {
    for (Rig* each : {CarIdle.Get(), Cargoods.Get(), CarGold.Get()}) each->Owner().SetActive(each == &look);
}

void CarController::ShowRewardWaiting(bool isWaiting) {
    rewardMark->SetActive(isWaiting);
    markCollider->SetEnabled(isWaiting);
    for (Object* object : objectBackDisble) object->SetActive(!isWaiting);
}
