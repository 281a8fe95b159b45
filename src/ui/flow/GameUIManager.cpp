/*
 * Drives the game's screens, cameras and music from launch through each game state. `LoadGameData`
 * waits for the user data, records versions and mini-games, then lets `OpenVariant` choose the
 * mini-game or the farm. From there the state handlers take over: `IdleGame` loads behind the
 * loader and ends in `EnterMiniGame`, while `LoadGame` brings back the farm. Waits run as routines
 * or tweens, so a state may have changed by the time they finish. `AfterFrame` separately looks
 * for notices that can be shown now.
 */
#include "ui/flow/GameUIManager.h"

#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/MiniGameVersion.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/Util.h"
#include "framework/loading/SceneHelper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "services/debug/DebugMode.h"
#include "ui/flow/UIMainScreen.h"
#include "ui/shell/LoadGameContent.h"
#include "ui/shell/PopupMes.h"
#include "ui/shell/UILoadGame.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIToast.h"

namespace {

constexpr float SplashLingerSeconds = 0.5f;
constexpr float IdleLoadSeconds = 1;
constexpr float ReadyPollSeconds = 0.1f;
constexpr float ReadyToPlaySeconds = 0.5f;
constexpr float MusicResumeSeconds = 1;
constexpr float MusicWindDownSeconds = 1.5f;

void OpenMiniGame(const char* version) {
    PlayerPrefSave::SetVersionMinigame(version);
    GameStateManager::Idle();
}

// Before the first state is set the game counts as loading too, which also keeps the loader from
// being asked that early.
bool IsLoading() { return GameStateManager::CurrentState() == GameState::None || UILoadGame::instance->anim->IsOpen(); }

/// Waits for a moment at which the toast can be read: the loader would hide it, and another toast would be lost.
void ShowStoreNotice() {
    if (IsLoading() || UIToast::Status() != UIAnimStatus::IsHide) return;
    // The notice is taken only after the checks above, so one that cannot be shown yet stays for a
    // later frame.
    if (const auto notice = Prefs::TakeNotice()) UIToast::ShowError(Translate(TextOf(*notice)));
}

}  // namespace

void GameUIManager::ForeUpdate() {
    // Shared by no other path: "Later" does what the end of loading would, hiding the splash and
    // going idle. `WhileAlive` ties it to this component, because the popup may be answered after
    // the component is gone.
    const Action later = [this] {
        if (splashScreen) splashScreen->Hide();
        ShowShopBar(true);
        mainScreen->Show({}, [] { GameStateManager::Idle(); });
    };
    PopupMes::Show("New version avaiable!",
                   "We are trying to improve the game quality by updating it regularly.\nPlease update new version for "
                   "the best experience!",
                   "Update", {}, "Later", WhileAlive(later), true);
}

void GameUIManager::Created() {
    GameManagerBase::Created();
    if (splashScreen) splashScreen->Owner().SetActive(true);
    // Real time, so a changed time scale does not distort the loading time.
    startLoadTime_ = Time::RealNow();
}

void GameUIManager::FirstFrame() {
    GameManagerBase::FirstFrame();
    StartRoutine(LoadGameData());
}

void GameUIManager::AfterFrame() {
    // The first frame with the key held only raises the count to 1; the second posts the event and
    // starts again from 0.
    if (Input::KeyHeld(Input::BackKey) && ++tempCount_ > 1) {
        tempCount_ = 0;
        PostEvent(EventID::OnShowExit);
    }
    ShowStoreNotice();
    ShowDamageNotice();
}

/// A damaged install shows blanks or stays silent, and only reinstalling mends it: the player is told so once, and
/// until they close the message, which names the first file found.
void GameUIManager::ShowDamageNotice() {
    if (IsLoading() || PopupMes::Status() != UIAnimStatus::IsHide) return;
    const std::vector<std::string> damaged = Assets::TakeDamaged();
    // The flag is set only when the list is not empty, because `||` stops early. A later list is
    // still taken, but no second message follows.
    if (damaged.empty() || std::exchange(hasToldOfDamage_, true)) return;
    PopupMes::Show(Translate("Damaged files"),
                   Translate("Some of the game's files are damaged. Reinstall the game.") + "\n\n" + damaged.front(),
                   Translate("Ok"), {});
}

Routine GameUIManager::LoadGameData() {
    const Routine load = DataManager::DoLoad();
    co_await load;
    // Everything below dereferences the user data, so the routine stays here, logging once a
    // frame, until there is some.
    while (!DataManager::UserData()) {
        DebugMode::Log("Load game data...");
        co_await NextFrame();
    }

    SoundManager::LoadAllSounds();
    UserData& user = *DataManager::UserData();
    // Zero means that no version was recorded yet. The install version is therefore written once,
    // the current one at every launch.
    if (user.VersionInstall() == 0) user.SetVersionInstall(UIManager::BundleVersion());
    user.SetVersionCurrent(UIManager::BundleVersion());
    while (waitTimeForLoadAd > static_cast<float>(SecondsSinceStart())) co_await NextFrame();

    GameStateManager::LoadMain();
    // Must come before `OpenVariant`: a build for one mini-game then overrides the version chosen
    // here, while `AllGame` keeps it.
    StoreMiniGames();
    OpenVariant();

    co_await Seconds(SplashLingerSeconds);
    if (splashScreen) splashScreen->Hide();
    Log::Info("loadGameIn: {}s", SecondsSinceStart());
    AnalyticsManager::LogEvent("game_start", AnalyticsManager::logUser());
}

void GameUIManager::StoreMiniGames() const {
    // The last one that is enabled becomes the current version.
    for (const auto& [version, isEnable] : {std::pair{MiniGameVersion::Tower, isEnable_MinigameTower},
                                            std::pair{MiniGameVersion::Rescue, isEnable_MinigameRescue},
                                            std::pair{MiniGameVersion::FarmRescue, isEnable_MinigameFarmRescue}}) {
        PlayerPrefSave::SetEnableMiniGame(version, isEnable);
        // With all three enabled `FarmRescue` ends up current; with only the first two, `Rescue`.
        // With none, the stored version stays as it was.
        if (isEnable) PlayerPrefSave::SetVersionMinigame(version);
    }
}

void GameUIManager::OpenVariant() const {
    using enum ::BuildMarketing;
    switch (buildMarketing) {
        case MiniGameTower: return OpenMiniGame(MiniGameVersion::Tower);
        case MiniGameRescue: return OpenMiniGame(MiniGameVersion::Rescue);
        case MiniGameFarmRescue: return OpenMiniGame(MiniGameVersion::FarmRescue);
        case AllGame:
            // Only a first launch with no mini-game level passed starts in the mini-game; every
            // other launch of this build falls through to the farm.
            if (PlayerPrefSave::IsFirtOpen() && PlayerPrefSave::LevelMiniGame() == 0) return GameStateManager::Idle();
            [[fallthrough]];
        case Farm: Util::isPlayMinigame = true; GameStateManager::LoadGame();
    }
}

// Cuts to whole seconds: 4.9 counts as 4, so an ad wait of 4.5 lasts until the fifth second is
// full.
int GameUIManager::SecondsSinceStart() const { return static_cast<int>(Time::RealNow() - startLoadTime_); }

void GameUIManager::IdleGame(const StateData& /*data*/) {
    // The scene load and the loader's progress run side by side. `EnterMiniGame` waits for the
    // loader to reach 1, not for this routine.
    StartRoutine(LoadIdleScreen());
    UILoadGame::Init(true);
    StartRoutine(WaitForLoading([this] { EnterMiniGame(); }, IdleLoadSeconds));
    PostEvent(EventID::OnLockCamera, true);
}

void GameUIManager::LoadGame(const StateData& /*data*/) {
    cameraMain->SetEnabled(true);
    cameraMinigame->SetEnabled(false);
    cameraMinigameInFarm->SetEnabled(false);
    DataManager::SetCurrentStage(DataManager::StagesAsset()->GetRandom());
    LoadGameContent::PrepairDataToPlay();
    // Counterpart of the pause in `EnterMiniGame` and `PauseGame`; the music returns over one
    // second.
    MusicManager::UnPause(MusicResumeSeconds);
    uiMainScreen->Show();
    ShowShopBar(true);
    uiCoin->Show();
    PostEvent(EventID::OnLockCamera, false);
}

void GameUIManager::InitGame(const StateData& /*data*/) {
    UIManager::HideAll(UIManager::listPopup());
    // Also drops a game-over call still waiting from `WaitingGameOver`, so it cannot end the new
    // round.
    Tweens::Kill(*this);
}

void GameUIManager::ReadyGame(const StateData& /*data*/) {
    // Zero skips the opening delay; the loader still has to fill before the countdown to play
    // begins.
    StartRoutine(WaitForLoading([this] { StartRoutine(WaitToAutoPlay()); }, 0));
}

void GameUIManager::PauseGame(const StateData& /*data*/) { MusicManager::Pause(); }

void GameUIManager::WaitingGameOver(const StateData& data) {
    MusicManager::Stop({}, true, MusicWindDownSeconds);
    // Not this component's tween: `Init` kills those, which would leave the game slowed down.
    Tweens::Value(Owner(), 1, 0.25f, 0.5f, Time::SetScale).SetDelay(0.25f).OnComplete([] { Time::SetScale(1); });
    SoundManager::Play(Random::Cosmetic().Pick(Sounds::CrowdOohs));
    // Unscaled, because the tween above slows the game to a quarter speed and would stretch this
    // second. The state is checked again since the player may have continued or left meanwhile;
    // `data` is captured by value because this handler has returned by then.
    Tweens::Delay(*this, 1, [data] {
        if (GameStateManager::CurrentState() == GameState::WaitGameOver) GameStateManager::GameOver(data);
    }).SetUnscaled();
}

void GameUIManager::WaitingGameComplete(const StateData& /*data*/) {
    SoundManager::Play(Random::Cosmetic().Pick(Sounds::CrowdApplause));
    MusicManager::Stop({}, true, MusicWindDownSeconds);
}

void GameUIManager::RebornContinueGame(const StateData& /*data*/) {
    GameStateManager::Init();
    // Goes straight to the wait for `Ready`, without the loader that `ReadyGame` runs first.
    StartRoutine(WaitToAutoPlay());
}

void GameUIManager::GoToShop(const StateData& data) {
    GameManagerBase::GoToShop(data);
    mainScreen->Hide();
}

Routine GameUIManager::LoadIdleScreen() {
    const Routine load = SceneHelper::DoLoadIdleScene();
    co_await load;
    while (!SceneHelper::isLoaded) co_await NextFrame();
}

Routine GameUIManager::WaitForLoading(Action onComplete, float time) {
    if (time > 0) co_await Seconds(time);
    // Each frame pushes the progress on by one step, so this loop itself fills the bar. If it is
    // already full, the loader is hidden at once.
    while (UILoadGame::currentProcess() < 1) {
        UILoadGame::Process(0, 1, UILoadGame::Step);
        co_await NextFrame();
    }
    // Hidden before the callback, so whatever that opens is not covered by the loader.
    UILoadGame::Hide();
    onComplete();
}

Routine GameUIManager::WaitToAutoPlay() {
    while (GameStateManager::CurrentState() != GameState::Ready) co_await Seconds(ReadyPollSeconds);
    // Polling every 0.1 s plus this pause means that play starts about 0.5 to 0.6 s after the
    // state becomes `Ready`.
    co_await Seconds(ReadyToPlaySeconds);
    GameStateManager::Play();
}

void GameUIManager::EnterMiniGame() {
    MusicManager::Pause();
    // The loader's `Hide` is passed along as the screen's callback, although `WaitForLoading` has
    // already hidden it on the way here.
    mainScreen->Show({}, UILoadGame::Hide);
    uiMainScreen->Hide();
    ShowShopBar(false);
    uiCoin->Hide();
    // The reverse of the camera switch in `LoadGame`; both must change together, or two cameras or
    // none would be enabled.
    cameraMain->SetEnabled(false);
    cameraMinigame->SetEnabled(true);
    HideFarmPopups();
    // Posted last, so listeners find the cameras and screens already switched.
    PostEvent(EventID::OnCompleteLoadMain);
}
