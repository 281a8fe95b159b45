/*
 * Builds the hero and the followers from one shared body: Embody adds a kinematic body, a sensor,
 * every animal look and a dust trail. Each animal's object floats above the lane, and a child
 * "feet" lowered by the same lift brings the visible parts back down to it. The hero is a template
 * with a root of its own and scales its feet to the stage, while a follower is a child of the
 * stage and already uses its units.
 */
#include "scenes/minigames/farmrescue/Animals.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/farmrescue/MG3_FollowPlayer.h"
#include "minigames/farmrescue/MG3_Player.h"
#include "scenes/minigames/Props.h"
#include "scenes/minigames/farmrescue/Stage.h"
#include "services/audio/Sounds.h"

namespace FarmRescue {
namespace {

struct Look {
    const char* animal;
    const char* sound;
    float scale;
};

// The hero's skeletons and sounds are both filled in this order, so one index picks the look and
// the voice of the same animal. Keep that in mind when adding or moving an entry.
constexpr std::array Looks{Look{"pig", Sounds::Pig, 1.4f}, Look{"sheep", Sounds::Sheep, 1.4f},
                           Look{"cow", Sounds::Cow, 1.3f}};
constexpr float YoungShare = 0.68f;
/// A follower aims half a world unit below the hero; with this lift that is just in front of it on the lane.
constexpr Vec2 FollowerLift = {0, HeroLift.y - 0.3f};

ParticleSettings Dust() {
    ParticleSettings dust;
    dust.sprites = {Sprite::Named("fx/dust")};
    dust.playOnEnable = false;
    dust.looping = true;
    dust.rate = 14;
    dust.lifetime = {0.35f, 0.55f};
    dust.speed = {0.4f, 1};
    dust.direction = 130;
    dust.spread = 50;
    dust.size = {0.3f, 0.5f};
    dust.sizeOverLife = {0.5f, 1, 1.2f};
    return dust;
}

/// Gives the animal its looks, its dust and its body on `feet`, a child of its object in stage units.
void Embody(MG3_Animal& animal, Object& feet, float share, int order) {
    animal.Owner().Add<Body>(Body::Type::Kinematic);
    // The sensor reaches from 0.1 to 0.95 above the feet, which keeps it clear of the lane itself.
    // The share narrows it, to 0.612 for a young animal, but leaves its height alone.
    AddSensor(feet, Shape::Rectangle({0.9f * share, 0.85f}, {0, 0.525f}));
    for (const Look& look : Looks) {
        Object& object = feet.AddChild(look.animal);
        object.SetLocalScale(look.scale * share);
        // All looks start switched off, so none is visible until one of them is chosen.
        object.SetActive(false);
        animal.skeletons.emplace_back(object.Add<Rig>(std::string("farmrescue/") + look.animal, order));
    }
    animal.smoke = feet.AddChild("smoke", {-0.4f * share, 0.08f}).Add<ParticleSystem>(Dust());
    animal.smoke->sortingOrder = Order::Raft;
}

void BuildHero(Object& root) {
    auto& hero = root.Add<MG3_Player>();
    // The root lies outside the stage's scale, so the lift is multiplied by it here.
    Object& feet = root.AddChild("feet", -HeroLift * StageScale);
    feet.SetLocalScale(StageScale);
    Embody(hero, feet, 1, Order::Raft + 1);
    for (Rig* look : hero.skeletons) look->flipX = true;
    for (const Look& look : Looks) hero.sounds.emplace_back(look.sound);
    hero.skinPlayers = {AddPicture(feet, "raft", "farmrescue/raft", {}, Order::Raft).Owner()};
}

}  // namespace

Object& AddFollower(Object& stage, std::string name, Vec2 place, int order) {
    // The two lifts cancel out: the object goes up by FollowerLift and its feet come down by as
    // much, which leaves them exactly at `place`.
    Object& follower = stage.AddChild(std::move(name), place + FollowerLift);
    Embody(follower.Add<MG3_FollowPlayer>(), follower.AddChild("feet", -FollowerLift), YoungShare, order);
    return follower;
}

Template Hero() { return {"MG3_Player", BuildHero}; }

}  // namespace FarmRescue
