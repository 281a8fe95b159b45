/*
 * Runs one of three mini-games: the stored version picks the levels, panels and music, a level is
 * spawned from the pool, and its win or loss arrives as an event. `StartVersion` fills `active_`,
 * which spawning, panels and payout read, so it has to come first. A win stores progress and prize
 * at once, then shows effects, an ad and the payout in turn, and the button of its panel leads on
 * to another level or back to the farm. A loss leaves the stored level as it was, and a replay
 * goes through the same spawn.
 */
#include "minigames/GameManagerMiniGame.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "data/MiniGameVersion.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Saturating.h"
#include "framework/helpers/Util.h"
#include "framework/pool/ObjectPool.h"
#include "framework/states/GameStateManager.h"
#include "minigames/CameraFollow.h"
#include "minigames/MinigameChuong.h"
#include "minigames/Winnings.h"
#include "minigames/farmrescue/MG3_LevelController.h"
#include "minigames/farmrescue/MG3_Player.h"
#include "minigames/rescue/MNG2_Player.h"
#include "minigames/tower/Floor.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/UITextNumber.h"

namespace {

constexpr float CelebrationSeconds = 2;
constexpr float RollSeconds = 0.5f;
/// By then the level before has been destroyed, and its floors are not counted.
constexpr float CountFoesDelay = 0.1f;

bool IsStandardBuild() { return GameShell::BuildMarketing() == BuildMarketing::AllGame; }

void DropCage() {
    Object* cage = World::FindTagged(MinigameChuong::Tag);
    if (!cage) return;
    cage->Get<Body>().type = Body::Type::Dynamic;
    // The animator would go on posing the cage while the physics lets it fall.
    if (Animator* swing = cage->FindAbove<Animator>()) swing->SetEnabled(false);
}

}  // namespace

void GameManagerMiniGame::Created() {
    MiniGameHost::Created();
    // Clears whatever already stands under `parentLevel`; what is not a live copy of the pool is
    // destroyed.
    ObjectPool::RecycleChild(*parentLevel);
}

void GameManagerMiniGame::Enabled() {
    Listen(EventID::OnFxFloorHouse, &GameManagerMiniGame::OnFxFloorHouseHandle);
    Listen(EventID::OnUpdateProgressG3, &GameManagerMiniGame::OnProgressHandle);
    Listen(EventID::OnGameWin, &GameManagerMiniGame::Win);
    Listen(EventID::OnGameLost, &GameManagerMiniGame::OnGameLostHandle);
    Listen(EventID::OnMG3Replay, &GameManagerMiniGame::OnReplayHandle);
}

// ---- Start-up

void GameManagerMiniGame::StartVersion() {
    camera = GameShell::Current()->cameraMinigame;
    canvas->camera = camera;
    canvas->sortingLayer = SortingLayer::Canvas;
    // Both sets of panels are closed here, before the version that chooses between them is read.
    for (Object* panel : {lost1, win1, lost2, win2}) panel->SetActive(false);
    CameraFollow::instance->RestPosition();

    version_ = PlayerPrefSave::version_minigame();
    Log::Info("=> Start minigame {}", version_);
    // Has to follow the reading of `version_` and precede the music and the spawn, which use the
    // set.
    active_ = SetOfVersion();
    AcitveObjGame1(version_ == MiniGameVersion::Tower);
    objLevelG3->SetActive(version_ == MiniGameVersion::FarmRescue);
    slider->SetValue(0);

    tempLevel_ = PlayerPrefSave::LevelMiniGame();
    // Muting comes before playing, so that nothing is heard when music is switched off.
    active_.music->SetMuted(!MusicManager::IsOn());
    active_.music->Play();
    InstanceObjLevel();
}

GameManagerMiniGame::VersionSet GameManagerMiniGame::SetOfVersion() const {
    if (version_ == MiniGameVersion::Tower) return {levels1, win1, lost1, txtCoinWin1, txtDiamondWin1, music1};
    if (version_ == MiniGameVersion::Rescue) return {levels2, win2, lost2, txtCoinWin2, txtDiamondWin2, music2};
    // Farm rescue has its own levels and music but shares the panels and prize labels of the tower
    // game. A version of any other name ends up here too.
    return {levels3, win1, lost1, txtCoinWin1, txtDiamondWin1, music3};
}

void GameManagerMiniGame::AcitveObjGame1(bool isActive) const {
    for (Object* object : objGame1) object->SetActive(isActive);
}

void GameManagerMiniGame::HidePanels() const {
    active_.win->SetActive(false);
    active_.lost->SetActive(false);
}

// ---- The level

void GameManagerMiniGame::InstanceObjLevel() {
    // A request made while a spawn is still waiting adds nothing, so two taps in one frame bring
    // one level.
    if (!spawning_ || !spawning_->IsRunning()) spawning_ = StartRoutine(SpawnAtEndOfFrame());
}

// Whether a first-frame call or a tap asked for it, the level comes to life at the same point of a frame, so that
// each of its frames runs as a fresh start's does: the physics steps, the first-frame and per-frame calls.
Routine GameManagerMiniGame::SpawnAtEndOfFrame() {
    co_await EndOfFrame();
    SpawnLevel();
}

void GameManagerMiniGame::SpawnLevel() {
    // Comes before the spawn, since it may replace the index that the spawn uses.
    RandomLevel();
    Log::Info("=> InstanceObjLevel {}->tempLevel: {}", PlayerPrefSave::LevelMiniGame(), tempLevel_);
    if (objLevel_) ObjectPool::Recycle(*objLevel_);
    // Nothing of the last level's world may nudge this one.
    Physics::Restart();
    // `LevelTest` counts from one: 3 plays index 2, and 0 leaves the choice alone. It also
    // overrides a random choice.
    if (LevelTest != 0 && GameShell::IsTest()) tempLevel_ = LevelTest - 1;
    // A negative index becomes 0, while one past the end of the list makes `at` throw.
    objLevel_ = ObjectPool::Spawn(active_.levels.at(static_cast<std::size_t>(std::max(tempLevel_, 0))), parentLevel);
    keyCount_ = 0;
    // Opens the way for the next win; until then `Win` ignores repeated events.
    isLevelWon_ = false;
    // At stored level 0 the last child of the level is taken as the tutorial, so the order of its
    // children matters.
    if (PlayerPrefSave::LevelMiniGame() == 0) objTutorial = objLevel_->Child(objLevel_->ChildCount() - 1);

    if (version_ == MiniGameVersion::Tower) StartRoutine(DelayFloor());
    if (version_ == MiniGameVersion::FarmRescue) SpawnFarmRescueHero();
    Winnings::ShowBalances(*txtCoin, *txtDiamond);
    Report("start_mini_game");
}

std::string GameManagerMiniGame::Captive() const {
    // The farm-rescue hero is the animal to save, and each spawn draws its look afresh.
    if (version_ == MiniGameVersion::FarmRescue) return tempPlayer ? AnimalOf(*tempPlayer->skeleton) : std::string();
    // The answer is empty when no level stands or it has no child of that name, and the loss panel
    // then keeps the picture it has.
    const Object* captive = objLevel_ ? objLevel_->FindChild(CaptiveName) : nullptr;
    return captive ? AnimalOf(captive->Get<Rig>()) : std::string();
}

void GameManagerMiniGame::RandomLevel() {
    const int count = static_cast<int>(active_.levels.size());
    // With 10 levels, a stored 9 leaves `tempLevel_` as it was set, so a replay after a loss
    // brings the same level. From a stored 10 on, each spawn draws a level anew, while the stored
    // number goes on rising.
    if (PlayerPrefSave::LevelMiniGame() >= count) tempLevel_ = Random::Rules().Int(0, count);
}

void GameManagerMiniGame::SpawnFarmRescueHero() {
    ShowObjTutorial(false);
    if (tempPlayer) ObjectPool::Recycle(*tempPlayer);
    // The hero comes after the level, because the level's controller supplies its looks, its path
    // and its starting point.
    tempPlayer = ObjectPool::Spawn<MG3_Player>(player, parentLevel);
    levelCurrent_ = objLevel_->Get<MG3_LevelController>();
    tempPlayer->Init(levelCurrent_->skinPlayers, levelCurrent_->listMove, speedPlayer,
                     levelCurrent_->posStart->Position());
    Winnings::ShowLevels(*txtLevelCurrent, *txtLevelNext, PlayerPrefSave::LevelMiniGame());
}

Routine GameManagerMiniGame::DelayFloor() {
    co_await Seconds(CountFoesDelay);
    isWin = isLost = false;
    // Counts from zero, so that a second run, such as the one `Replay` starts itself, does not add
    // to the first.
    totalEnemy = 0;
    for (const Object* floor : World::FindAllTagged(Floor::Tag))
        totalEnemy += static_cast<int>(floor->Get<Floor>().enemies.size());
}

void GameManagerMiniGame::PressKey() {
    MNG2_Player* hero = MNG2_Player::instance;
    // Keys count only while there is a hero. With `keyToMove` at 2 the first key does nothing, the
    // second calls `GoGo`, and so does any further key on this level.
    if (hero && ++keyCount_ >= hero->keyToMove) hero->GoGo();
}

void GameManagerMiniGame::OnFxFloorHouseHandle(int floorIndex) {
    // Floors are numbered from one: floor 1 uses the first entry of `tfPosFx`. A number of 0 or
    // one beyond the list makes `at` throw.
    fxFloorHuse->Owner().SetLocalPosition(tfPosFx.at(static_cast<std::size_t>(floorIndex - 1))->Position());
    fxFloorHuse->Play();
}

void GameManagerMiniGame::OnProgressHandle(float progress) { slider->SetValue(progress); }

// ---- The win

void GameManagerMiniGame::Win() {
    // A level pays once: the first event sets the flag, and later ones return here until a spawn
    // clears it.
    if (std::exchange(isLevelWon_, true)) return;
    isWin = true;
    Winnings::ShowPrize(*active_.txtCoinWin, *active_.txtDiamondWin);
    // Stored at once, so the level counts as won even if the game closes during the celebration.
    // The sum stays at the largest value instead of wrapping round to a negative level.
    PlayerPrefSave::SetLevelMiniGame(SaturatingAdd(PlayerPrefSave::LevelMiniGame(), 1));
    // The label has to agree with the branch in `Next`: the standard build goes home to the farm,
    // other builds go straight to another level.
    txtHome->SetText(Translate(IsStandardBuild() ? "Home" : "Next"));
    SoundManager::Play(Sounds::LevelUp);
    DropCage();
    ShowWinEffects();
    StartRoutine(DelayShowWin());
}

void GameManagerMiniGame::ShowWinEffects() const {
    for (Object* effect : effectWin) {
        // Only the sideways position follows the camera, which may have travelled along the level;
        // the height stays as it was laid out.
        effect->SetPosition({camera->Owner().Position().x, effect->Position().y});
        effect->SetActive(true);
    }
}

Routine GameManagerMiniGame::DelayShowWin() {
    // The prize is stored in the frame that uses up the level, and shown later.
    const int oldCoin = PlayerPrefSave::Coin();
    // Both balances are read before the prize goes in, so that the labels can roll up from the old
    // values. With 100 coins and a prize of 50 they roll from 100 to 150.
    const int oldDiamond = PlayerPrefSave::Diamond();
    Winnings::PayPrize();
    co_await Seconds(CelebrationSeconds);
    for (Object* effect : effectWin) effect->SetActive(false);

    // The old balances are captured by value, as the callback may run after this routine has ended
    // and its locals are gone.
    const Action onDone = WhileAlive([this, oldCoin, oldDiamond] {
        Report("win_mini_game");
        ShowPayout(oldCoin, oldDiamond);
    });
    // A failed ad still leads to the payout; only the logged event differs.
    const Action onFailure = WhileAlive([this, oldCoin, oldDiamond] {
        AnalyticsManager::LogEvent("ShowFullNormal_fail", {{"action", "win_mini_game_" + version_}});
        ShowPayout(oldCoin, oldDiamond);
    });
    AdsManager::ShowFullNormal(onDone, onFailure);
}

void GameManagerMiniGame::ShowPayout(int oldCoin, int oldDiamond) const {
    SoundManager::Play(Sounds::GoldCoin);
    // The roll ends at the balance stored by now, so the label finishes on the true value.
    txtCoin->Owner().Get<UITextNumber>().DOAnimation(oldCoin, PlayerPrefSave::Coin(), RollSeconds);
    txtDiamond->Owner().Get<UITextNumber>().DOAnimation(oldDiamond, PlayerPrefSave::Diamond(), RollSeconds);
    active_.win->SetActive(true);
}

void GameManagerMiniGame::Next() {
    // The panel stays up while the farm loads, and a second tap would rotate the version again.
    if (isLeaving_) return;
    Util::isPlayMinigame = true;
    animBtnNext->SetTrigger("click");
    Report("home_mini_game_click");
    if (!IsStandardBuild()) {
        // `Win` has already raised the stored level; without this line the spawn would bring the
        // level just won again. `isLeaving_` stays unset on this path, so the button works after
        // the next win too.
        tempLevel_ = PlayerPrefSave::LevelMiniGame();
        active_.music->SetMuted(!MusicManager::IsOn());
        PostEvent(EventID::OnMG3Replay);
        return;
    }
    isLeaving_ = true;
    // The version changes only from this farm level on, and before `LoadGame`, whose subscribers
    // run before it returns.
    if (PlayerPrefSave::Level() >= DataManager::GameConfig()->LevelUnlockNextMinigame) NextVersionMinigame();
    GameStateManager::LoadGame();
}

void GameManagerMiniGame::NextVersionMinigame() {
    // A copy, since the order is changed below.
    auto turns = MiniGameVersion::All;
    const auto current = std::ranges::find(turns, PlayerPrefSave::version_minigame());
    // A stored version that is not in the list is left as it is.
    if (current == turns.end()) return;
    // The current one goes last, where it is found only if no other is enabled.
    std::rotate(turns.begin(), current + 1, turns.end());
    // With A, B, C and B the current one, the order is now C, A, B: C is taken if enabled,
    // otherwise A, otherwise B. If none is enabled, the stored version stays.
    const auto next = std::ranges::find_if(turns, PlayerPrefSave::IsEnableMiniGame);
    if (next != turns.end()) PlayerPrefSave::SetVersionMinigame(*next);
}

// ---- The loss

void GameManagerMiniGame::OnGameLostHandle() {
    isLost = true;
    // The callbacks are empty because nothing waits for this ad: the loss panel opens right away,
    // whereas the win panel comes after the ad.
    AdsManager::ShowFullNormal([] {}, [] {});
    active_.lost->SetActive(true);
    SoundManager::Play(version_ == MiniGameVersion::Tower ? Sounds::YouLose : Sounds::GameOver);
    Report("lose_mini_game");
}

void GameManagerMiniGame::Replay() {
    PostEvent(EventID::OnMG3Replay);
    if (version_ == MiniGameVersion::Tower) StartRoutine(DelayFloor());
    Report("replay_mini_game");
}

void GameManagerMiniGame::OnReplayHandle() {
    // Closes the panel of a win as well as that of a loss, since `Next` posts the same event in
    // builds that go straight on.
    HidePanels();
    InstanceObjLevel();
}

// ---- Records

void GameManagerMiniGame::RessetLevel() {
    // Resets the stored level of each version, not just the current one. The level in play goes
    // on, as `tempLevel_` is not touched.
    for (const std::string_view version : MiniGameVersion::All)
        Prefs::SetInt("LevelMiniGame" + std::string(version), 0);
    Log::Info("Resset Level MiniGame");
}

void GameManagerMiniGame::Report(std::string_view action) const {
    // The version ends the event's name, so that the mini-games are told apart; both levels are
    // read at the moment of logging.
    AnalyticsManager::LogEvent(fmt::format("{}_{}", action, version_),
                               AnalyticsManager::WithTime({{"level_mini_game", PlayerPrefSave::LevelMiniGame()},
                                                           {"level", PlayerPrefSave::Level()}}));
}
