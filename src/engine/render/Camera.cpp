/*
 * Keeps the enabled cameras in order and maps between the world and pixels from a camera's
 * position and size. The pointer functions use the camera enabled last, and answer a default
 * position when there is none.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace {

std::vector<Camera*> liveCameras;

}  // namespace

Camera* Camera::Main() { return liveCameras.empty() ? nullptr : liveCameras.back(); }

void Camera::Enabled() { liveCameras.push_back(this); }

void Camera::Disabled() { std::erase(liveCameras, this); }

// At an aspect of 1.6 and a size of 5 the view is 16 by 10 units.
Box Camera::View() const { return Box::Around(Owner().Position(), Vec2{Screen::Aspect(), 1} * (2 * size)); }

Affine Camera::ToScreen() const { return ToPicture(Screen::Size()); }

Affine Camera::ToPicture(Vec2i pictureSize) const {
    const Vec2 centre = Vec2(pictureSize) / 2.f;
    // Height alone sets the scale: 600 pixels at size 5 give 300 / 5 = 60 pixels per unit.
    const float pixelsPerUnit = centre.y / size;
    return Affine::From(centre - Owner().Position() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

Vec2 PointerInWorld() {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(Input::Pointer()) : Vec2{};
}

std::vector<Vec2> PointerPathInWorld() {
    std::vector<Vec2> path = Input::PointerPath();
    const Camera* camera = Camera::Main();
    for (Vec2& place : path) place = camera ? camera->ScreenToWorld(place) : Vec2{};
    return path;
}
