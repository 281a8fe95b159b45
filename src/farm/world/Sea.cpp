/*
 * Switches the water's effects and wave sound as the camera enters or leaves the sea, and sends a
 * canoe back and forth. `SeaManager` polls the camera but acts on a change alone. The canoe cycles
 * through `Go`, `Back` and `DelayRepeat`, the last two being called from the ends of its path.
 */
#include "farm/world/Sea.h"

#include "engine/animation/Rig.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/WaypointPath.h"
#include "framework/helpers/Pace.h"
#include "services/audio/SoundManager.h"

void SeaManager::Update() {
    const Vec2 position = camera->Owner().Position();
    // With the defaults, a camera at (-12, -30) sees the sea, and one at (-12, -20) is too high.
    const bool isInView = position.x <= targetX && position.y <= targetY;
    if (isInView != isActive_) SetInView(isInView);
}

void SeaManager::SetInView(bool isInView) {
    isActive_ = isInView;
    for (Object* effect : fxWWarter) effect->SetActive(isInView);
    // Stopping first keeps two wave loops from overlapping.
    StopSound();
    if (isInView) sound_ = StartRoutine(PlayWaves());
}

Routine SeaManager::PlayWaves() const {
    while (true) {
        SoundManager::PlayFade(Sounds::Wave);
        co_await Seconds(timeDelayLoop);
    }
}

void CanoController::FirstFrame() {
    // Both rigs share one pace, so the canoe paddles equally fast both ways.
    const float pace = RandomPace();
    objGo->SetSpeed(pace);
    objBack->SetSpeed(pace);
    Go();
}

void CanoController::Go() {
    Paddle(*objGo);
    path->Restart();
}

void CanoController::Back() {
    Paddle(*objBack);
    path->PlayBackwards();
}

void CanoController::DelayRepeat() {
    objBack->Play("idle");
    CallAfter(Random::Cosmetic().Float(minTimeDelay, maxTimeDelay), &CanoController::Go);
}

void CanoController::Paddle(Rig& look) {
    for (Rig* each : {objGo.Get(), objBack.Get()}) each->Owner().SetActive(each == &look);
    look.Play("go");
}
