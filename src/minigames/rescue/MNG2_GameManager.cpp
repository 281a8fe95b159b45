/*
 * Creates the stored level as a child of the manager and shows the panel that fits its outcome.
 * Init clears the panels and builds the level, Win stores the next index before its fireworks, and
 * ButtonHandle swaps the level for a fresh one.
 */
#include "minigames/rescue/MNG2_GameManager.h"

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Label.h"
#include "minigames/rescue/MNG2_Player.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr const char* LevelKey = "LevelOfMinigame2";
constexpr float FireworkSeconds = 2;
constexpr float VanishSeconds = 0.3f;
constexpr float MourningSeconds = 1.5f;

}  // namespace

int MNG2_GameManager::StoredIndex() const {
    // A stored index outside the list moves to the nearest end: with 5 levels, 9 becomes 4. The
    // list must not be empty, or the upper bound would be -1, below the lower.
    return std::clamp(Prefs::GetInt(LevelKey), 0, static_cast<int>(levels.size()) - 1);
}

void MNG2_GameManager::Init() {
    keyCount = 0;
    win->SetActive(false);
    lost->SetActive(false);
    const int index = levelToTest != 0 ? levelToTest - 1 : StoredIndex();
    Object& level = levels.at(static_cast<std::size_t>(index)).Create(&Owner(), Vec2{});
    level.name = "Level " + std::to_string(StoredIndex());
    textLevel->SetText(level.name);
}

void MNG2_GameManager::Win() {
    // Wraps after the last level: with 5, index 4 gives 5 % 5 = 0.
    Prefs::SetInt(LevelKey, (StoredIndex() + 1) % static_cast<int>(levels.size()));
    StartRoutine(ShowWin());
}

Routine MNG2_GameManager::ShowWin() {
    phaohoa.Create(nullptr, Owner().Position()).Destroy(FireworkSeconds);
    co_await Seconds(FireworkSeconds);
    SoundManager::Play(Sounds::BossDies);
    if (MNG2_Player::instance) MNG2_Player::instance->Stop();
    win->SetActive(true);
}

Routine MNG2_GameManager::ShowLoss() {
    if (MNG2_Player* hero = MNG2_Player::instance) {
        hero->effectChet->SetActive(true);
        hero->Owner().Destroy(VanishSeconds);
    }
    // With the hero's 0.3 seconds to vanish, the panel comes 1.8 seconds after the loss.
    co_await Seconds(VanishSeconds + MourningSeconds);
    lost->SetActive(true);
}

void MNG2_GameManager::ButtonHandle() {
    // Has to come before Init, which adds the next level under the same parent.
    Owner().Child(0).Destroy();
    Init();
}

void MNG2_GameManager::Update() {
    if (Input::KeyReleased("N")) ButtonHandle();
}
