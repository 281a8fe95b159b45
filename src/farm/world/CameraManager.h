/// Moves the farm camera for the game: it pans to what was tapped, zooms in on request, and locks the player out.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/GameComponent.h"

class Camera;
class TouchCamera;
struct MessageObject;

class CameraManager : public GameComponent {
public:
    Handle<Camera> cameraFarm;
    Handle<TouchCamera> touchCamera;
    Ease ease = Ease::OutQuad;
    /// The camera size at which a zoom-in stops, and by how much it falls in a second.
    float sizeZoom = 3;
    float speedZoom = 5;
    /// The seconds that a pan takes.
    float tempTimeZoom = 0.5f;

private:
    void Enabled() override;
    void FirstFrame() override;
    void Update() override;

    void OnOjectClickHanlde(const MessageObject& message);
    void OnLockCameraHanlde(bool isLocked);
    void OnZoomCameraHanlde(bool isZooming);
    void StopPan();

    Handle<Tween> pan_;
};
