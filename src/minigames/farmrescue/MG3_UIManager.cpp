#include "minigames/farmrescue/MG3_UIManager.h"

#include "data/DataManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Saturating.h"
#include "minigames/farmrescue/MG3_Manager.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"

void MG3_UIManager::Enabled() {
    Listen(EventID::OnShowMinigameInFarm, &MG3_UIManager::OnShowMinigameInFarm);
    Listen(EventID::OnUpdateProgressG3, &MG3_UIManager::OnProgress);
    Listen(EventID::OnGameWin, &MG3_UIManager::OnGameWin);
    Listen(EventID::OnGameLost, &MG3_UIManager::OnGameLost);
    Listen(EventID::OnMG3Replay, &MG3_UIManager::HidePanels);
}

void MG3_UIManager::OnShowMinigameInFarm(bool isShown) {
    if (!isShown) return;
    txtCoinMain->SetText(std::to_string(PlayerPrefSave::Coin()));
    txtDiamondMain->SetText(std::to_string(PlayerPrefSave::Diamond()));
    txtLevelCurrent->SetText(std::to_string(SaturatingAdd(MG3_Manager::LevelMiniGame3(), 1)));
    txtLevelNext->SetText(std::to_string(SaturatingAdd(MG3_Manager::LevelMiniGame3(), 2)));
}

void MG3_UIManager::OnProgress(float progress) { slider->SetValue(progress); }

void MG3_UIManager::OnGameWin() {
    if (std::exchange(isRewardDue_, true)) return;
    SoundManager::Play(Sounds::LevelUp);
    uiWin->SetActive(true);
    txtCoinWin->SetText(std::to_string(DataManager::GameConfig()->coinMiniGameBase));
    txtDiamondWin->SetText(std::to_string(DataManager::GameConfig()->diamondMiniGameBase));
    MG3_Manager::SetLevelMiniGame3(SaturatingAdd(MG3_Manager::LevelMiniGame3(), 1));
}

void MG3_UIManager::OnGameLost() {
    if (!uiLost->IsActive()) SoundManager::Play(Sounds::GameOver);
    uiLost->SetActive(true);
}

void MG3_UIManager::HidePanels() {
    uiWin->SetActive(false);
    uiLost->SetActive(false);
}

void MG3_UIManager::Btn_Home_Click() {
    Log::Info("=> Btn_Home_Click");
    HidePanels();
    if (std::exchange(isRewardDue_, false)) {
        const GameConfig& config = *DataManager::GameConfig();
        PlayerPrefSave::SetCoin(SaturatingAdd(PlayerPrefSave::Coin(), config.coinMiniGameBase));
        PlayerPrefSave::SetDiamond(SaturatingAdd(PlayerPrefSave::Diamond(), config.diamondMiniGameBase));
        SoundManager::Play(Sounds::GoldCoin);
    }
    PostEvent(EventID::OnMG3Home);
    PostEvent(EventID::OnShowMinigameInFarm, true);
}

void MG3_UIManager::Btn_Replay_Click() { PostEvent(EventID::OnMG3Replay); }
