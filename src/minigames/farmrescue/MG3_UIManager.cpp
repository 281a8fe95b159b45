/*
 * Keeps the in-farm screen in step with the game by listening to its events. A win is counted and
 * paid as soon as it is announced, and isRewardDue_ remembers it until Home or a replay. The
 * buttons mostly post events, some of which come back to the handlers here.
 */
#include "minigames/farmrescue/MG3_UIManager.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Saturating.h"
#include "minigames/Winnings.h"
#include "minigames/farmrescue/MG3_Manager.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"

void MG3_UIManager::Enabled() {
    Listen(EventID::OnShowMinigameInFarm, &MG3_UIManager::OnShowMinigameInFarmHandle);
    Listen(EventID::OnUpdateProgressG3, &MG3_UIManager::OnProgressHandle);
    Listen(EventID::OnGameWin, &MG3_UIManager::OnGameWinHandle);
    Listen(EventID::OnGameLost, &MG3_UIManager::OnGameLostHandle);
    Listen(EventID::OnMG3Replay, &MG3_UIManager::OnReplayHandle);
}

void MG3_UIManager::OnShowMinigameInFarmHandle(bool isShown) {
    if (!isShown) return;
    Winnings::ShowBalances(*txtCoinMain, *txtDiamondMain);
    Winnings::ShowLevels(*txtLevelCurrent, *txtLevelNext, MG3_Manager::LevelMiniGame3());
}

void MG3_UIManager::OnProgressHandle(float progress) { slider->SetValue(progress); }

void MG3_UIManager::OnGameWinHandle() {
    // A repeated win event finds the flag set, so one win raises the level and pays the prize
    // once.
    if (std::exchange(isRewardDue_, true)) return;
    SoundManager::Play(Sounds::LevelUp);
    uiWin->SetActive(true);
    Winnings::ShowPrize(*txtCoinWin, *txtDiamondWin);
    MG3_Manager::SetLevelMiniGame3(SaturatingAdd(MG3_Manager::LevelMiniGame3(), 1));
    // Stored with the level that it uses up. The counters show it from Home on.
    Winnings::PayPrize();
}

void MG3_UIManager::OnGameLostHandle() {
    // The open panel marks a loss already announced, so a repeated event makes no sound.
    if (!uiLost->IsActive()) SoundManager::Play(Sounds::GameOver);
    uiLost->SetActive(true);
}

void MG3_UIManager::HidePanels() {
    uiWin->SetActive(false);
    uiLost->SetActive(false);
}

void MG3_UIManager::OnReplayHandle() {
    HidePanels();
    // The level is spawned afresh, and a win of it is a win of its own.
    isRewardDue_ = false;
}

void MG3_UIManager::Btn_Home_Click() {
    Log::Info("=> Btn_Home_Click");
    HidePanels();
    // The flag merely picks the sound, as the prize was paid at the win. The event posted last
    // comes back to this class and refreshes the counters.
    if (std::exchange(isRewardDue_, false)) SoundManager::Play(Sounds::GoldCoin);
    PostEvent(EventID::OnMG3Home);
    PostEvent(EventID::OnShowMinigameInFarm, true);
}

// The panels close in OnReplayHandle, so a replay posted from elsewhere clears them as well.
void MG3_UIManager::Btn_Replay_Click() { PostEvent(EventID::OnMG3Replay); }
