/*
 * Runs the mine as a cycle of paid run, countdown and harvest. The exploit event stores a flag and
 * starts the countdown, whose ticks arrive in `EventCoundown`; the tick that finds no time left
 * stops the pick, draws the yield and clears the flag. The harvest event then pays out what was
 * drawn and clears the countdown for the next run. After a restart, `DelayLoad` picks up a run or
 * a finished yield from the saved state.
 */
#include "farm/production/GoldMineManager.h"

#include "data/DataManager.h"
#include "data/PlayerPrefSave.h"
#include "data/ProductName.h"
#include "engine/animation/Rig.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Prefs.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/FinishedProduct.h"
#include "farm/world/CameraCue.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"

namespace {

constexpr float LoadDelay = 2.5f;
constexpr std::string_view ExploitingKey = "isExploiting";
/// Set once the first opening has been shown.
constexpr std::string_view OpenedKey = "isNewUnlock_goldMine";

// Read afresh at each call, so a level gained during play counts the next time the look or the
// load is refreshed.
bool IsUnlocked() { return PlayerPrefSave::Level() >= DataManager::GameConfig()->LevelUnlockGoldMine; }

}  // namespace

void GoldMineManager::Enabled() {
    Listen(EventID::OnExploitGoldMine, &GoldMineManager::OnExploitGoldMineHandle);
    Listen(EventID::OnHarvestGoldMine, &GoldMineManager::OnHarvestGoldMineHandle);
    Listen(EventID::OnSpeedUp, &GoldMineManager::OnSpeedUpHandle);
    Listen(EventID::OnClickObject, &GoldMineManager::OnClickObjectHandle);
    Listen(EventID::OnHidePopupLevelUp, &GoldMineManager::OnHidePopupLevelUpHandle);
}

// The key is set at once, so that a tap before `DelayLoad` finds the run that is under way.
void GoldMineManager::FirstFrame() {
    countDownTime->SetKey(KEY_COUNT_DOWN);
    // Shown now so that the mine looks right during the 2.5 seconds before `DelayLoad`, which
    // shows it again in case the level has changed.
    ShowLook();
    CallAfter(LoadDelay, &GoldMineManager::DelayLoad);
}

void GoldMineManager::ShowLook() {
    objLock->SetActive(!IsUnlocked());
    objActive->SetActive(IsUnlocked());
}

void GoldMineManager::DelayLoad() {
    ShowLook();
    if (!IsUnlocked()) return;
    // The flag finds a run whose end has not been seen yet. `EventCoundown` sets it to 0 at the
    // end, so a yield still waiting for its harvest is found by `isComplete` instead.
    if (Prefs::GetInt(ExploitingKey) == 1 || countDownTime->isComplete()) StartCountDown();
    if (Prefs::GetInt(OpenedKey) == 0) CelebrateOpening();
}

void GoldMineManager::CelebrateOpening() {
    using namespace ProductName;
    // Stored before the gifts, since `DelayLoad` also runs after level-up popups and must not give
    // them again.
    Prefs::SetInt(OpenedKey, 1);
    // Gunpowder stands in the list twice, so it is handed out in two calls and the hammer in one,
    // each with the same configured number.
    for (const char* gift : {Gunpowder, Hammer, Gunpowder}) {
        DataManager::ProductAsset()->SetBaseMaterial(gift, DataManager::GameConfig()->numMaterialGoldmine);
    }
    for (Object* effect : partical) effect->SetActive(true);
    CameraCue::PanTo(Centre(), WhileAlive([] { PostEvent(EventID::OnShowHandTutorial, true); }));
}

// The other variants leave for a mini-game after a level-up, and load the farm anew.
void GoldMineManager::OnHidePopupLevelUpHandle() {
    if (GameShell::BuildMarketing() == BuildMarketing::Farm) DelayLoad();
}

void GoldMineManager::OnExploitGoldMineHandle() {
    Log::Info("=> OnExploitGoldMineHandle");
    // Stored before the countdown starts, so a run that is left midway is found by `DelayLoad`.
    Prefs::SetInt(ExploitingKey, 1);
    StartCountDown();
}

void GoldMineManager::StartCountDown() { countDownTime->Init(KEY_COUNT_DOWN, DataManager::GameConfig()->timeGoldMine); }

// Ticks that come after the end do no harm: the pick is already stopped, and `ActiveProduct` keeps
// a yield that has been drawn.
void GoldMineManager::EventCoundown() {
    countDownTime->PostProgress();
    const bool isWorking = countDownTime->timeLife() > 0;
    ShowWorking(isWorking);
    if (isWorking) return;
    ActiveProduct();
    Prefs::SetInt(ExploitingKey, 0);
}

void GoldMineManager::ActiveProduct() {
    if (!productsHarvest_.empty()) return;
    // Works on a copy from which each drawn name is removed, so no product comes twice in one
    // yield. With five names and three items, the draws choose among five, four and three.
    // `nameProducts` itself stays whole for the next run.
    std::vector<std::string> candidates = nameProducts;
    for (ItemProductComplite* item : itemComplites) {
        ProductData& product = DataManager::ProductAsset()->Named(Random::Rules().Pick(candidates));
        item->FillData(product.icon, 0);
        productsHarvest_.push_back(&product);
        std::erase(candidates, product.name);
    }
}

void GoldMineManager::OnHarvestGoldMineHandle() {
    // A harvest event that comes while the countdown is still running is ignored.
    if (countDownTime->isComplete()) HarvestProduct();
}

void GoldMineManager::HarvestProduct() {
    // The yield is not saved, so after a restart a harvest can come before any tick has drawn it.
    // This draws it then, and otherwise does nothing.
    ActiveProduct();
    countDownTime->Clear();
    // The exchange leaves the member empty, which is what lets `ActiveProduct` draw a new yield at
    // the end of the next run.
    for (ProductData* product : std::exchange(productsHarvest_, {})) {
        product->AddTotal(1);
        PostEvent(EventID::OnFxPutIn, MessageFx{product, TypePut::Collect, Centre()});
        CoinManager::AddExp(product->exp, squash.childScale);
    }
    for (const ItemProductComplite* item : itemComplites) item->Owner().SetActive(false);
    SoundManager::Play(Sounds::Harvest);
}

void GoldMineManager::OnSpeedUpHandle(const MessagerCountDown& message) {
    // Crop plots listen to the same event, so each receiver must compare the key with its own.
    if (message.keyId != KEY_COUNT_DOWN) return;
    PostEvent(EventID::OnFxPutDiamond, MessageFx{.pos = Centre()});
    countDownTime->SpeedUp();
}

void GoldMineManager::ShowWorking(bool isWorking) {
    anim->Play(isWorking ? "exploit" : "idle");
    if (!isWorking) {
        StopTask(strikes_);
    } else if (!strikes_) {
        strikes_ = StartRoutine(EventAnimFxExploit());
    }
}

// Keeps time with the pick in the clip "exploit".
Routine GoldMineManager::EventAnimFxExploit() {
    constexpr float FirstStrike = 0.7f;
    constexpr float StrikeInterval = 0.8f;
    co_await Seconds(FirstStrike);
    while (true) {
        fxExpoit->Play();
        co_await Seconds(StrikeInterval);
    }
}

void GoldMineManager::PointerUp() {
    // `Release` stands first so that `tap_` learns of every release, even one that is then turned
    // down because the interface is moving.
    if (!tap_.Release() || GameShell::IsShowUiMove()) return;
    squash.Play();
    SoundManager::Play(Sounds::Tap);
    // The mine listens to this event too, and `OnClickObjectHandle` takes the tutorial hand away.
    PostEvent(EventID::OnClickObject, MessageObject{.pos = Centre(),
                                                    .type = ObjectMouseDown::GoldMine,
                                                    .name = Translate("Mining Mines"),
                                                    .isHarvest = countDownTime->isComplete(),
                                                    .timeCount = countDownTime->timeLife(),
                                                    .nameKey = KEY_COUNT_DOWN});
    Util::objClick = Owner();
}

void GoldMineManager::OnClickObjectHandle(const MessageObject& message) {
    if (message.type == ObjectMouseDown::GoldMine) PostEvent(EventID::OnShowHandTutorial, false);
}
