/// The life on the water. It changes nothing in the game.
#pragma once

#include "engine/scene/Object.h"

class Camera;
class Rig;
class WaypointPath;

/// Shows the water's effects and plays the waves while the camera looks at the sea.
class SeaManager : public Component {
public:
    std::vector<Handle<Object>> fxWWarter;
    Handle<Camera> camera;
    // The sea is in view while the camera is neither right of nor above this point.
    float targetX = -10;
    float targetY = -27;
    /// Seconds from one wave's sound to the next.
    float timeDelayLoop = 1.5f;

    void StopSound() { StopTask(sound_); }

private:
    void FirstFrame() override { SetInView(false); }
    void Update() override;

    void SetInView(bool isInView);
    Routine PlayWaves() const;

    bool isActive_ = false;
    Handle<Task> sound_;
};

/// Paddles out along its path and back, and rests for a while before the next trip.
class CanoController : public Component {
public:
    Handle<WaypointPath> path;
    Handle<Rig> objGo;
    Handle<Rig> objBack;
    // The seconds of a rest.
    float minTimeDelay = 10;
    float maxTimeDelay = 60;

    void Go();
    /// For the path's far end.
    void Back();
    /// For the path's start, when the canoe is back.
    void DelayRepeat();

private:
    void FirstFrame() override;

    void Paddle(Rig& look);
};
