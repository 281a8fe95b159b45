/*
 * Shifts a layer against the camera, by moving it or by sliding its texture.
 */
#include "minigames/BackdropLayer.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

void BackdropLayer::AfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 eye = camera->Owner().Position();
    // A strip stays in view and slides its picture instead.
    Owner().SetPosition(rest_ + eye * Vec2{strip ? 1 : 1 - nearness, 1 - nearness});
    if (!strip) return;

    const float repeat = strip->sprite.Size().x / ArtUnitsPerWorldUnit;
    drifted_ = std::fmod(drifted_ + drift * Time::Delta(), repeat);
    // At eye 10, nearness 0.5, repeat 4 and no drift this is 1.25 laps, so offset 0.25; `floor`
    // turns -1.25 into 0.75.
    const float laps = (eye.x * nearness + drifted_) / repeat;
    strip->textureOffset.x = laps - std::floor(laps);
}
