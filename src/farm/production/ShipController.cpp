#include "farm/production/ShipController.h"

#include "data/Amounts.h"
#include "data/DataManager.h"
#include "engine/animation/Rig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Prefs.h"
#include "engine/tween/WaypointPath.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Pace.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/UIToast.h"

namespace {

constexpr const char* IsRunKey = "isRun_ship";
constexpr const char* IsCompliteKey = "isCompliteOrder_ship";
constexpr const char* ShipCoinKey = "coinOrder_ship";
constexpr const char* ShipExpKey = "expOrder_ship";

constexpr float LoadingSeconds = 1;
/// Of coins and of experience, while the test switch is on.
constexpr int TestReward = 10;

}  // namespace

bool ShipController::isRun() const { return Prefs::GetInt(Key(IsRunKey)) == 1; }

bool ShipController::isCompliteOrder() const { return Prefs::GetInt(Key(IsCompliteKey)) == 1; }

void ShipController::Enabled() {
    Listen(EventID::OnShipStar, &ShipController::OnShipStarHandle);
    Listen(EventID::OnShipBack, &ShipController::ShipBack);
}

void ShipController::FirstFrame() {
    path_ = Owner().Get<WaypointPath>();
    ShipIdle();
}

void ShipController::OnShipStarHandle(const OrderHarborData& order) {
    // A copy, because the row shows the slot's next order once the goods are taken.
    const OrderHarborData sent = order;
    if (isCompliteOrder()) ClaimGift();
    if (isRun()) return UIToast::Show("Ship is shipping orders!");

    // The whole trip is stored in the frame that takes the goods, so no end of the run can part them.
    Prefs::SetInt(Key(ShipCoinKey), sent.coin);
    Prefs::SetInt(Key(ShipExpKey), sent.exp);
    Prefs::SetInt(Key(IsRunKey), 1);
    DataManager::OrderHarborAsset()->PustOrder(sent);
    PostEvent(EventID::OnResetOrderHarbor, sent);

    ShowLook(*objShipGo, "idle_goods");
    squash.Play();
    CallAfter(LoadingSeconds, &ShipController::ShipGo);
    PostEvent(EventID::OnStartCountDownHarbor, sent.timeSend());
}

void ShipController::ShipGo() {
    Log::Info("=> ShipGo ");
    path_->Restart();
    ShowLook(*objShipGo, "go_goods");
}

void ShipController::Shiping() {
    path_->JumpToEnd();
    ShowLook(*objShipGo, "go_goods");
}

void ShipController::ShipBack() {
    if (!isRun()) return;
    // A ship that is called back while it is loading never leaves.
    CancelDelayedCalls();
    path_->PlayBackwards();
    ShowLook(*objShipBack, "go_reward");
}

void ShipController::GiftReady() {
    Prefs::SetInt(Key(IsCompliteKey), 1);
    // Home at the quay it lies as it left, alongside the pier: the inbound look is only for the way back.
    ShowLook(*objShipGo, "idle_reward");
    iconGiftReward->SetActive(true);
}

void ShipController::PointerUp() {
    if (!tap_.Release()) return;
    SoundManager::Play(Sounds::Tap);
    squash.Play();
    if (isCompliteOrder()) return ClaimGift();
    if (GameShell::IsShowUiMove()) return;
    PostEvent(EventID::OnClickObject, MessageObject{.pos = harbor->Position(), .type = ObjectMouseDown::Harbor});
}

void ShipController::ClaimGift() {
    Log::Info("=> ClaimGift ");
    Prefs::SetInt(Key(IsRunKey), 0);
    Prefs::SetInt(Key(IsCompliteKey), 0);
    particle->Play();
    ShipIdle();
    CoinManager::AddCoin(GameShell::IsTest() ? TestReward : Payable(Prefs::GetInt(Key(ShipCoinKey))), &Owner());
    CoinManager::AddExp(GameShell::IsTest() ? TestReward : Payable(Prefs::GetInt(Key(ShipExpKey))), &Owner());
}

void ShipController::ShipIdle() {
    ShowLook(*objShipGo, "idle");
    iconGiftReward->SetActive(false);
}

void ShipController::ShowLook(Rig& look, std::string_view clip) {
    for (Rig* each : {objShipGo.Get(), objShipBack.Get()}) each->Owner().SetActive(each == &look);
    look.Play(clip);
    look.SetSpeed(RandomPace());
}
