/*
 * Follows the game state and books each change in the user record. Play starts the clock and
 * counts a play, the two Wait states settle the streaks, and Complete and GameOver add the elapsed
 * time. Streaks and totals thus depend on different states, and a round needs both of its closing
 * states to be counted in full.
 */
#include "data/GameStatisticsManager.h"

#include "data/DataManager.h"
#include "engine/device/Device.h"

void GameStatisticsManager::SetScore(int value) {
    // The new value is stored before the signal, so a listener that calls Score() already sees it;
    // setting an equal value signals nothing.
    if (std::exchange(score_, value) != value) OnScoreChanged(value);
}

void GameStatisticsManager::SetPerfect(int value) {
    if (std::exchange(perfect_, value) != value) OnPerfectChanged(value);
}

std::int64_t GameStatisticsManager::TimePlayInGameEnd() {
    // The device's clock can be set back during play; the floor of 0 keeps the total from
    // shrinking.
    return std::max<std::int64_t>(Device::Now().ToSeconds() - TimePlayInGameStart.ToSeconds(), 0);
}

void GameStatisticsManager::Created() {
    GameStateManager::OnStateChanged.Connect(this, &GameStatisticsManager::OnStateChanged);
}

void GameStatisticsManager::OnStateChanged(GameState state, GameState /*last*/, const StateData& /*data*/) {
    UserData* user = DataManager::UserData();
    if (!user) return;
    switch (state) {
        case GameState::Play:
            user->SetTotalPlay(user->TotalPlay() + 1);
            TimePlayInGameStart = Device::Now();
            break;
        case GameState::WaitGameOver:
            // After three wins, a first loss sets the losing streak to 1, and a second makes it 2.
            user->SetLoseStreak(user->WinStreak() > 0 ? 1 : user->LoseStreak() + 1);
            user->SetWinStreak(0);
            streaksChanged();
            break;
        case GameState::WaitComplete:
            user->SetWinStreak(user->LoseStreak() > 0 ? 1 : user->WinStreak() + 1);
            user->SetLoseStreak(0);
            ++user->level;
            streaksChanged();
            break;
        // A win is counted here, then falls through so that its time is added as for a loss.
        case GameState::Complete: user->SetTotalWin(user->TotalWin() + 1); [[fallthrough]];
        case GameState::GameOver: user->SetTotalTimePlay(user->TotalTimePlay() + TimePlayInGameEnd()); break;
        default: break;
    }
}
