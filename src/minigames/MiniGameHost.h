/// What the pieces of a level know of the host that runs it. The hosts include the games and the games include only
/// this, so no cycle arises. One host exists at a time.
#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "framework/GameComponent.h"

class MG3_Player;
class Rig;

class MiniGameHost : public GameComponent {
public:
    static inline Handle<MiniGameHost> instance;

    /// Converts pointer positions for the tower hero.
    Handle<::Camera> camera;
    /// The hint of the current level, or none.
    Handle<Object> objTutorial;
    /// The tower's foes that still stand.
    int totalEnemy = 0;
    /// The farm-rescue hero, its speed, and how far behind it a freed animal stops.
    Handle<MG3_Player> tempPlayer;
    float speedPlayer = 5;
    float distanceStop = 2;

    static bool IsWin() { return instance->isWin; }
    static bool IsLost() { return instance->isLost; }
    static ::Camera& Camera() { return *instance->camera; }
    static float Speed() { return instance->speedPlayer; }
    static float DistanceStop() { return instance->distanceStop; }
    static MG3_Player* Player() { return instance->tempPlayer; }

    /// The object of a tower or rescue level whose rig is the caged animal's.
    static constexpr const char* CaptiveName = "captive";
    /// The animal that the level in play is about, "chicken", "pig", "sheep" or "cow", which the pictures of its end
    /// show: the caged one, or the farm-rescue hero's look. Empty before a level is spawned.
    virtual std::string Captive() const { return {}; }
    /// The animal that a look shows: the last part of its rig's name.
    static std::string AnimalOf(const Rig& look);

    virtual void Win() {}
    /// A pin of the rescue game has been pulled.
    virtual void PressKey() {}

    void ShowObjTutorial(bool isShown) const {
        if (objTutorial) objTutorial->SetActive(isShown);
    }

protected:
    /// A subclass that overrides this calls it too.
    void Created() override { instance = this; }

    bool isWin = false;
    bool isLost = false;
};
