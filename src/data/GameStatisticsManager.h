/// Keeps the user record's play counters and streaks in step with the game state.
#pragma once

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/states/GameStateManager.h"

class GameStatisticsManager : public Component {
public:
    static inline Signal<int> OnScoreChanged;
    static inline Signal<int> OnPerfectChanged;
    /// The debug panel listens.
    static inline Signal<> streaksChanged;
    static inline DateTime TimePlayInGameStart;

    static int Score() { return score_; }
    static void SetScore(int value);
    static int Perfect() { return perfect_; }
    static void SetPerfect(int value);
    /// The seconds since play last began.
    static std::int64_t TimePlayInGameEnd();

private:
    void Created() override;
    void OnStateChanged(GameState state, GameState last, const StateData& data);

    static inline int score_ = -1;
    static inline int perfect_ = -1;
};
