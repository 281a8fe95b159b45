/*
 * Hangs both mini-game cameras on one animated mount, the second as a child of the first. The
 * follow component sits on the first camera's object, so its movement and the mount's shake carry
 * the second along without a component of its own.
 */
#include "scenes/minigames/MiniGameCameras.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "minigames/CameraFollow.h"
#include "scenes/theme/Style.h"

namespace {

Camera& AddCamera(Object& parent, std::string name) {
    Camera& camera = parent.AddChild(std::move(name)).Add<Camera>();
    camera.background = Palette::Sky;
    camera.SetEnabled(false);
    return camera;
}

}  // namespace

MiniGameCameras AddMiniGameCameras(Object& parent) {
    Object& mount = parent.AddChild("cameraMount");
    mount.Add<Animator>("animators/camera_shake");
    Camera& camera = AddCamera(mount, "cameraMinigame");
    auto& follow = camera.Owner().Add<CameraFollow>();
    follow.offsetX = 3.75f;  // The puzzle lies ahead of the hero.
    follow.distancePosWin = 1;
    return {camera, AddCamera(camera.Owner(), "cameraMinigameInFarm")};
}
