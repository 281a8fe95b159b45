/// The two cameras of the mini-games, which live in the base scene.
#pragma once

class Camera;
class Object;

struct MiniGameCameras {
    Camera& cameraMinigame;
    Camera& cameraMinigameInFarm;
};

/// Both start disabled and always see the same: switch the components, not their objects. They hang from a mount whose
/// animator does the shaking.
MiniGameCameras AddMiniGameCameras(Object& parent);
