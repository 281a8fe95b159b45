/// The global phase of the game.
#pragma once

#include <any>

enum class GameState {
    None,
    LoadMain,
    Idle,
    LoadGame,
    Init,
    Ready,
    Play,
    Pause,
    RebornContinue,
    RebornCheckPoint,
    WaitGameOver,
    WaitReborn,
    GameOver,
    WaitComplete,
    Complete,
    Restart,
    Next,
    Tutorial,
    InShop,
    WaveInit,
    Voting,
    Finishing
};

/// What comes with a change of state. Read it with `std::any_cast<MessageGSReady>(&data)`.
using StateData = std::any;
