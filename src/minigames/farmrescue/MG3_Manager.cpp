#include "minigames/farmrescue/MG3_Manager.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/farmrescue/MG3_LevelController.h"
#include "minigames/farmrescue/MG3_Player.h"
#include "services/audio/MusicManager.h"
#include "ui/shell/GameShell.h"

namespace {

constexpr std::string_view LevelKey = "LevelMiniGame3";

}  // namespace

int MG3_Manager::LevelMiniGame3() { return std::max(Prefs::GetInt(LevelKey), 0); }

void MG3_Manager::SetLevelMiniGame3(int count) { Prefs::SetInt(LevelKey, count); }

void MG3_Manager::Enabled() {
    Listen(EventID::OnShowMinigameInFarm, &MG3_Manager::OnShowMinigameInFarmHandle);
    Listen(EventID::OnMG3Replay, &MG3_Manager::LoadLevel);
}

void MG3_Manager::FirstFrame() {
    if (GameShell::BuildMarketing() != BuildMarketing::MiniGameFarmRescue) return;
    music->SetMuted(!MusicManager::IsOn());
    music->Play();
    PostEvent(EventID::OnShowMinigameInFarm, true);
}

void MG3_Manager::OnShowMinigameInFarmHandle(bool isShown) {
    if (!isShown) return;
    const int count = static_cast<int>(levels.size());
    tempLevel_ = LevelMiniGame3() < count ? LevelMiniGame3() : Random::Rules().Int(1, count);
    LoadLevel();
}

std::string MG3_Manager::Captive() const { return tempPlayer ? AnimalOf(*tempPlayer->skeleton) : std::string(); }

void MG3_Manager::LoadLevel() {
    if (!spawning_ || !spawning_->IsRunning()) spawning_ = StartRoutine(SpawnAtEndOfFrame());
}

// Whether a first-frame call or a tap asked for it, the level comes to life at the same point of a frame, so that
// each of its frames runs as a fresh start's does: the physics steps, the first-frame and per-frame calls.
Routine MG3_Manager::SpawnAtEndOfFrame() {
    co_await EndOfFrame();
    SpawnLevel();
}

void MG3_Manager::SpawnLevel() {
    if (lvTest != 0) tempLevel_ = lvTest - 1;
    Log::Info("=> LoadLevel lv= {}", tempLevel_);
    if (levelCurrent_) ObjectPool::Recycle(*levelCurrent_);
    if (tempPlayer) ObjectPool::Recycle(*tempPlayer);
    // Nothing of the last level's world may nudge this one.
    Physics::Restart();

    Object& level = ObjectPool::Spawn(levels.at(static_cast<std::size_t>(tempLevel_)), Owner());
    levelCurrent_ = level.Get<MG3_LevelController>();
    objTutorial = tempLevel_ == 0 ? &level.Child(level.ChildCount() - 1) : nullptr;
    tempPlayer = ObjectPool::Spawn<MG3_Player>(player, Owner());
    tempPlayer->Init(levelCurrent_->skinPlayers, levelCurrent_->listMove, speedPlayer, posStart->Position());
}
