#include "farm/world/CameraManager.h"

#include "data/Tutorial.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/events/Messages.h"

void CameraManager::Enabled() {
    Listen(EventID::OnClickObject, &CameraManager::OnOjectClickHanlde);
    Listen(EventID::OnLockCamera, &CameraManager::OnLockCameraHanlde);
    Listen(EventID::OnZoomCamera, &CameraManager::OnZoomCameraHanlde);
}

void CameraManager::FirstFrame() {
    touchCamera->grabbed.Connect(this, &CameraManager::StopPan);
    // The switches outlast the scene, and the unlock is posted before the new farm can hear it.
    OnLockCameraHanlde(false);
    OnZoomCameraHanlde(false);
}

void CameraManager::Update() {
    if (!TouchCamera::isZoomCam || cameraFarm->size <= sizeZoom) return;
    cameraFarm->size = std::max(cameraFarm->size - Time::Delta() * speedZoom, sizeZoom);
}

void CameraManager::OnOjectClickHanlde(const MessageObject& message) {
    StopPan();
    touchCamera->SetTarget(message.pos);
    // Clamped at each step, because a zoom-in lets the view nearer the map's edge as it goes.
    const Vec2 from = cameraFarm->Owner().Position();
    pan_ = Tweens::Value(*this, 0, 1, tempTimeZoom, [this, from, to = message.pos](float share) {
               cameraFarm->Owner().SetPosition(Lerp(from, touchCamera->Clamped(to), share));
           }).SetEase(ease);
    // Apart from the pan, so that it still runs when another pan or the player takes over.
    if (message.callBack) Tweens::Delay(*this, tempTimeZoom, message.callBack);
}

void CameraManager::StopPan() {
    if (pan_) pan_->Kill();
}

void CameraManager::OnLockCameraHanlde(bool isLocked) {
    TouchCamera::LockCam = isLocked || (Tutorial::IsRunning() && Tutorial::Step() < TutorialStep::TendChicken);
}

void CameraManager::OnZoomCameraHanlde(bool isZooming) { TouchCamera::isZoomCam = isZooming; }
