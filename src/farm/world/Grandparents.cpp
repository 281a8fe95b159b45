/*
 * Runs two endless routines that switch rig clips at random intervals, one for a figure who stays
 * put and one for a figure who may also walk. `GranpaChar::Live` waits for `WalkTo` to end before
 * it chooses again, so a walk is not cut short by another pastime.
 */
#include "farm/world/Grandparents.h"

#include "engine/animation/Rig.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "farm/world/PlacementGrid.h"
#include "farm/world/SpriteOrder.h"

namespace {

constexpr std::string_view IdleClip = "idle";
constexpr std::string_view WaveClip = "vaytay";
constexpr std::string_view WalkClip = "go";

/// World units a second.
constexpr float WalkSpeed = 0.5f;
constexpr float WalkClipSpeed = 1.5f;

enum class Pastime { Rest, Wave, Walk, Count };

Wait Between(float least, float most) { return Seconds(Random::Cosmetic().Float(least, most)); }

// Judged in cells: from (11, 0), both (13, 2) and (9, 0) count as left, and (13, 0) as right.
bool FacesLeft(Vec2i from, Vec2i to) { return to.x > from.x ? to.y > from.y : to.y >= from.y; }

}  // namespace

void GranmaChar::FirstFrame() {
    anim->sortingOrder = OrderAtHeight(Owner().Position().y);
    StartRoutine(Live());
}

Routine GranmaChar::Live() {
    while (true) {
        anim->Play(IdleClip);
        co_await Between(3, timeDelayAnim);
        anim->Play(WaveClip);
        co_await Between(1, 2);
    }
}

Routine GranpaChar::Live() {
    Random& random = Random::Cosmetic();
    anim->Play(IdleClip);
    while (true) {
        // Also the time that a wave chosen in the round before goes on, 1 to 3 seconds, before
        // idle replaces it.
        co_await Between(1, 3);
        anim->Play(IdleClip);
        co_await Seconds(timeDelayMove);

        const auto pastime = static_cast<Pastime>(random.Int(0, static_cast<int>(Pastime::Count)));
        if (pastime == Pastime::Wave) anim->Play(WaveClip);
        if (pastime == Pastime::Walk) {
            const Routine walk = WalkTo({random.Int(minX, maxX), random.Int(minY, maxY)});
            co_await walk;
        }
    }
}

Routine GranpaChar::WalkTo(Vec2i cell) {
    const Vec2 target = PlacementGrid::Current().GetPosCell(cell.x, cell.y);
    // The tween and the wait share this time: 3 units at 0.5 a second take 6 seconds.
    const float seconds = Distance(Owner().Position(), target) / WalkSpeed;
    // Needs the old cell, so it comes before the two fields are updated.
    anim->flipX = FacesLeft({areaXCurrent_, areaYCurrent_}, cell);
    areaXCurrent_ = cell.x;
    areaYCurrent_ = cell.y;
    anim->Play(WalkClip);
    anim->SetSpeed(WalkClipSpeed);
    Tweens::Move(Owner(), target, seconds).SetEase(Ease::Linear);
    co_await Seconds(seconds);
    anim->SetSpeed(1);
    anim->Play(IdleClip);
}
