/// The root of a farm-rescue level: what the host needs to start the hero.
#pragma once

#include "minigames/farmrescue/MG3_Player.h"

class MG3_LevelController : public GameComponent {
public:
    Handle<Object> posStart;
    /// What the hero wears from the start.
    std::vector<MG3_SkinPlayer> skinPlayers;
    /// The waypoints in walking order; the last one ends the path.
    std::vector<Handle<Object>> listMove;
    /// The level's controls, which appear when the hero first halts.
    Handle<Object> activeHandle;

private:
    void Enabled() override { Listen(EventID::OnStopHandle, &MG3_LevelController::ShowHandles); }
    void FirstFrame() override { activeHandle->SetActive(false); }

    void ShowHandles() { activeHandle->SetActive(true); }
};
