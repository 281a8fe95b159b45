/*
 * Turns a press and release on a world object into a click event plus its sound, squash, flash and
 * particles. `PointerUp` runs the chain: the tap rule decides first, then the tutorial may divert
 * or drop the tap, and a locked area must pass its requirement check before `ReportTap` posts. The
 * tapped object is left in `Util::objClick`, which `ObjFollow::Reaches` later compares with its
 * target. Upgrades and `OnHighlight` come from outside and pan the camera instead.
 */
#include "farm/world/MouseDownObject.h"

#include "data/Tutorial.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "farm/world/CameraCue.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/UIToast.h"

namespace {

// How long the flash holds, in seconds.
constexpr float TapFlash = 0.1f;
constexpr float PointingFlash = 3;

void RefuseArea() {
    constexpr float ToastSeconds = 2;
    Log::Info("=> unlokc map fail");
    UIToast::Show("Please open the previous map!", {}, ToastType::Notification, ToastSeconds);
}

}  // namespace

void MouseDownObject::OnHighlight() {
    CameraCue::PanTo(Owner().Position() + TapRaise);
    DoHighlight(PointingFlash);
}

void MouseDownObject::PointerUp() {
    if (!tap_.Release()) return;
    SoundManager::Play(Sounds::Tap);
    // Has to come before the garbage check, which would swallow the tap if the tree is of that
    // kind.
    if (Tutorial::IsRunning() && Owner().name == TutorialTreeName) return TapTutorialTree();
    if ((Tutorial::IsRunning() && objectMouse == ObjectMouseDown::Garbage) || GameShell::IsShowUiMove()) return;

    if (!highlightWhenClick) {
        ReportTap();
    } else if (const auto* area = Owner().Find<LockedArea>()) {
        // A refused area gets the toast in place of the event, but still becomes `objClick`,
        // squashes and flashes below.
        area->CheckMapRequiment([this] { ReportTap(); }, RefuseArea);
    }
    Util::objClick = Owner();
    DoScale();
    if (highlightWhenClick) DoHighlight(TapFlash);
    if (particle) {
        particle->Owner().SetActive(true);
        particle->Play();
    }
}

void MouseDownObject::Enabled() {
    Listen(EventID::OnUpgradeComplite, &MouseDownObject::OnUpgradeCompliteHandle, DispatcherType::Late);
}

void MouseDownObject::FirstFrame() {
    if (particle) particle->Owner().SetActive(false);
}

void MouseDownObject::OnUpgradeCompliteHandle(ObjectMouseDown store) {
    // Listeners of other kinds hear the same event, so each one compares the kind. Without `fx`
    // there is no sound or pan either.
    if (!fx || store != objectMouse) return;
    fx->Play();
    SoundManager::Play(Sounds::Shine);
    CameraCue::PanTo(Owner().Position());
}

void MouseDownObject::TapTutorialTree() {
    // From sub-step 0 or 2 the tap leads to 1, where further taps on the tree are ignored until
    // the tutorial moves on.
    if (!Tutorial::IsAt(TutorialStep::ClearTree, 0) && !Tutorial::IsAt(TutorialStep::ClearTree, 2)) return;
    ReportTap();
    Util::objClick = Owner();
    Tutorial::GoTo(TutorialStep::ClearTree, 1);
}

// `idMap` is -1 for an object that is not a locked area.
void MouseDownObject::ReportTap() const {
    const auto* area = Owner().Find<LockedArea>();
    PostEvent(EventID::OnClickObject, MessageObject{.pos = Owner().Position() + TapRaise,
                                                    .type = objectMouse,
                                                    .name = Owner().name,
                                                    .idMap = area ? area->MapId() : -1});
}

void MouseDownObject::DoScale() {
    // `Squash::Play` does nothing without a target, so the fallback is filled in before the first
    // play.
    if (!squash.childScale) squash.childScale = Owner();
    squash.Play();
}

void MouseDownObject::DoHighlight(float time) {
    constexpr float FadeIn = 0.2f;
    constexpr float FadeOut = 0.15f;
    if (!spr) return;
    // A flash that is still running would fight the new one over the same colour.
    Tweens::Kill(*spr);
    Tweens::StartSequence(*spr)
        .Append(Tweens::Field(*spr, spr->color, Color::White(), FadeIn))
        .Append(Tweens::Delay(*spr, std::max(time - FadeIn, 0.f)))
        .Append(Tweens::Field(*spr, spr->color, Color::White().WithAlpha(0), FadeOut));
}
