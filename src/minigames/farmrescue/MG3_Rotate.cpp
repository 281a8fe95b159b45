/*
 * Lets a drag turn the object about its own place on the screen. AfterFrame takes the grip at a
 * press, follows the pointer while it is held and lets go at the release, when DirectionAt sorts
 * the final angle into a direction for the listeners.
 */
#include "minigames/farmrescue/MG3_Rotate.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "ui/shell/GameShell.h"

RotateDirection MG3_Rotate::DirectionAt(float degrees) {
    // The ranges do not meet and differ in width: 80 is left, but 100 and 45 are none.
    if (degrees > 255 && degrees < 285) return RotateDirection::right;
    if (degrees > 170 && degrees < 190) return RotateDirection::down;
    if (degrees > 345 || (degrees > 0 && degrees <= 10)) return RotateDirection::up;
    if (degrees > 70 && degrees < 97) return RotateDirection::left;
    return RotateDirection::none;
}

void MG3_Rotate::FirstFrame() {
    myCam_ = GameShell::Current()->cameraMinigameInFarm;
    col_ = Owner().Get<Collider>();
}

float MG3_Rotate::PointerHeading() const { return Heading(Input::Pointer() - screenPos_); }

void MG3_Rotate::AfterFrame() {
    if (Input::PointerPressed()) {
        isGripped_ = true;
        screenPos_ = myCam_->WorldToScreen(Owner().Position());
        // Keeps the object from jumping to the pointer: at 30 with the pointer at 100 the offset
        // is -70, so a drag to 120 turns it to 50.
        angleOffset_ = Owner().Rotation() - PointerHeading();
    }
    if (!isGripped_) return;
    const float turned = PointerHeading() + angleOffset_;
    // Wraps the sum into one turn: -30 becomes 330, and 370 becomes 10.
    const float degrees = turned - 360 * std::floor(turned / 360);
    Owner().SetRotation(degrees);
    if (Input::PointerHeld()) return;

    isGripped_ = false;
    if (Physics::Pick(myCam_->ScreenToWorld(Input::Pointer())) != col_) return;
    const RotateDirection rotateDirection = DirectionAt(degrees);
    SoundManager::Play(rotateDirection == RotateDirection::none ? Sounds::Tap : Sounds::Shine);
    PostEvent(EventID::OnCompleteRotate, rotateDirection);
}
