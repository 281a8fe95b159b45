/*
 * Turns each level entry into an object tree. LoadLevels is handed BuildLevel, which dresses the
 * stage, lays the hero's route, places the pieces and controls, and hangs the controller and
 * effects on the root. Children of the stage are placed in stage units, while the lesson hangs on
 * the root and has its places converted to world units. The controller ties the parts together,
 * since it receives the waypoints and the object that holds the controls' colliders.
 */
#include "scenes/minigames/farmrescue/FarmRescueLevels.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/farmrescue/MG3.h"
#include "minigames/farmrescue/MG3_LevelController.h"
#include "minigames/farmrescue/MG3_Looks.h"
#include "minigames/farmrescue/MG3_StopHandle.h"
#include "scenes/minigames/Levels.h"
#include "scenes/minigames/Props.h"
#include "scenes/minigames/farmrescue/Controls.h"
#include "scenes/minigames/farmrescue/Pieces.h"
#include "scenes/minigames/farmrescue/Stage.h"

namespace FarmRescue {
namespace {

/// A stop stands this far ahead of where it halts the hero, which so never reaches it as a waypoint while it is shut.
constexpr Vec2 StopLead{0.5f, 0};

// A stop is both a waypoint and a barrier. For `x` 3 the object sits at (3.5, 1.7), half a unit
// past the place the file names.
Object& AddStop(Object& stage, const Json& entry) {
    const Vec2 feet{entry["x"].Float(), 0};
    Object& object = stage.AddChild(entry["stop"].Text(), feet + StopLead + HeroLift);
    object.tag = MG3::Tags::Stop;
    // Taking the lift off again brings the sensor down to the lane: its local centre is at y -1.2,
    // so it spans 0 to 1 on the stage.
    Collider& box = AddSensor(object, Shape::Rectangle({0.1f, 1}, Vec2{0, 0.5f} - HeroLift));
    object.Add<MG3_StopHandle>().box = box;
    if (object.name == MG3::Names::Landing)
        AddPicture(object, "moored", "farmrescue/raft", -StopLead - HeroLift, Order::Raft).Owner().SetActive(false);
    if (entry.Has("gate")) {
        // The gate is a child of the stage, so its `at` is not relative to the stop. AddPiece
        // answers the leaf, which gets the animator; frame and post do not.
        Object& gate = AddPiece(stage, entry["gate"]);
        auto& look = gate.Add<MG3_ColliderLook>();
        look.box = box;
        look.anim = gate.Add<Animator>("animators/farmrescue_gate");
    }
    return object;
}

void AddPath(Object& stage, const Json& level, MG3_LevelController& controller) {
    controller.posStart = stage.AddChild("posStart", Start + HeroLift);
    for (const Json& entry : level["path"].Items()) {
        // Stops and plain waypoints share one list in file order, so the entries must be written
        // in the order of the route.
        controller.listMove.emplace_back(
            entry.Has("stop") ? AddStop(stage, entry) : stage.AddChild("waypoint", entry["at"].Point() + HeroLift));
    }
    controller.listMove.emplace_back(stage.AddChild("finish", Finish + HeroLift));
    if (level.Bool("afloat", false)) controller.skinPlayers = {MG3_SkinPlayer::raft};
}

void AddDestroyEffect(Object& root) {
    // Wide enough to hide both a stone and the foe under it.
    ParticleSystem& puff = AddPuff(root, "puff", {});
    puff.settings.burst = 26;
    puff.settings.spawnBox = {0.8f, 1.8f};
    puff.settings.size = {0.8f, 1.4f};
    root.Add<MG3_DestroyEffect>().bursts = {puff, AddStarBurst(root, "stars", {})};
}

void AddLesson(Object& root, const Json& lesson) {
    // Undoes the stage's own offset and scale, as the hint is not its child: CaptionPlace (3,
    // -1.6) becomes (3.75, -4.125).
    const auto inWorld = [](Vec2 place) { return (place - HeroLift) * StageScale; };
    Object& hint = AddHint(root, "hint", {inWorld(lesson["tap"].Point())});
    AddCaption(hint, lesson["text"].Text(), inWorld(CaptionPlace), 11.4f, Order::Control);
    hint.SetActive(false);
}

void BuildLevel(Object& root, const Json& level) {
    Object& stage = AddStage(root, level);
    auto& controller = root.Add<MG3_LevelController>();
    AddPath(stage, level, controller);
    for (const Json& piece : level.Items("things")) AddPiece(stage, piece);
    controller.activeHandle = AddControls(stage, level);
    AddDestroyEffect(root);
    if (level.Has("hint")) AddLesson(root, level["hint"]);
}

}  // namespace
std::vector<Template> Levels() { return LoadLevels("farmrescue", BuildLevel); }

}  // namespace FarmRescue
