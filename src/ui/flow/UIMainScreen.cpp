/*
 * Keeps the top bar's level, experience and harbour button in step with the saved progress. An
 * experience event may raise the level, and the level event in turn refreshes the bar and the
 * button. Entering Play runs the same refresh directly, so saved progress shows without a level
 * being gained.
 */
#include "ui/flow/UIMainScreen.h"

#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/helpers/Saturating.h"
#include "framework/states/GameStateManager.h"
#include "services/audio/MusicManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"

namespace {

constexpr float FillSeconds = 0.2f;
constexpr int TestCoins = 1000;
constexpr int TestDiamonds = 100;

int ExpForNextLevel() { return DataManager::LevelAsset()->NextDataLevel()->exp; }

// The level is saved before the event goes out, so that listeners read the new one.
void RaiseLevel() {
    PlayerPrefSave::SetLevel(SaturatingAdd(PlayerPrefSave::Level(), 1));
    PostEvent(EventID::OnLevelUp);
}

}  // namespace

void UIMainScreen::LoadUiLevel() {
    ShowLevel();
    DataManager::ProductAsset()->LoadItemUnlockProduct();
}

void UIMainScreen::Btn_LevelUp_Click() {
    // These amounts go straight into the save, so the counters have to be refreshed by hand.
    PlayerPrefSave::SetCoin(SaturatingAdd(PlayerPrefSave::Coin(), TestCoins));
    PlayerPrefSave::SetDiamond(SaturatingAdd(PlayerPrefSave::Diamond(), TestDiamonds));
    CoinManager::RefreshCounters();
    RaiseLevel();
}

void UIMainScreen::Btn_Harbor_Click() {
    PostEvent(iconHome->IsActive() ? EventID::OnViewLocationHome : EventID::OnViewLocationHarbor);
}

void UIMainScreen::Created() {
    Instance = this;
    anim_ = Owner().Get<UIAnimation>();
    GameStateManager::OnStateChanged.Connect(this, &UIMainScreen::OnStateChanged);
    btnHarbor->SetActive(false);
}

void UIMainScreen::Enabled() {
    Listen(EventID::OnLevelUp, &UIMainScreen::OnLevelUpHandle);
    Listen(EventID::OnUpdateExp, &UIMainScreen::OnUpdateExpHandle);
}

void UIMainScreen::FirstFrame() { btnLevelup->SetActive(GameShell::IsTest()); }

void UIMainScreen::AfterFrame() {
    if (!btnHarbor->IsActive()) return;
    // A camera above targetY counts as being at home, where the button offers the harbour; below
    // it, the button offers the way home.
    const bool isAtHome = targetY < mainCamera->Owner().Position().y;
    if (iconHarbor->IsActive() != isAtHome) iconHarbor->SetActive(isAtHome);
    if (iconHome->IsActive() == isAtHome) iconHome->SetActive(!isAtHome);
}

void UIMainScreen::OnStateChanged(GameState current, GameState /*last*/, const StateData& /*data*/) {
    // The bar is uncovered half a second before `Play`.
    if (current == GameState::Ready) ShowLevel();
    if (current != GameState::Play) return;

    OnLevelUpHandle();
    DataManager::ProductAsset()->LoadCellAllProduct();
    MusicManager::Play();
}

void UIMainScreen::OnUpdateExpHandle() {
    // Read before the level rises, because the requirement belongs to the old level. With 100
    // needed and 130 gathered, 30 carry over. One event raises the level at most once.
    const int needed = ExpForNextLevel();
    if (PlayerPrefSave::ExpLevel() >= needed) {
        PlayerPrefSave::SetExpLevel(PlayerPrefSave::ExpLevel() - needed);
        RaiseLevel();
    }
    LoadUiLevel();
}

void UIMainScreen::OnLevelUpHandle() {
    LoadUiLevel();
    btnHarbor->SetActive(PlayerPrefSave::Level() >= DataManager::GameConfig()->LevelUnlockOrderHarbor);
}

void UIMainScreen::ShowLevel() {
    const int gathered = PlayerPrefSave::ExpLevel();
    const int needed = ExpForNextLevel();
    txtLevel->SetText(std::to_string(PlayerPrefSave::Level()));
    txtExpLevel->SetText(fmt::format("{}/{}", gathered, needed));
    // A fill still running from an earlier update would otherwise compete with the new one.
    Tweens::Kill(*fillExp);
    // The divisor is at least 1, so a requirement of 0 cannot divide by zero, and experience
    // beyond the requirement shows as a full bar.
    UiTweens::Fill(*fillExp, Clamp01(static_cast<float>(gathered) / static_cast<float>(std::max(needed, 1))),
                   FillSeconds);
}
