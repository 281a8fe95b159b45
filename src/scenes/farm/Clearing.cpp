/*
 * Gives something that can be cleared the animation of a tool at work on it. `AddClearing`
 * regroups the pictures under a body, puts the tool and its debris beside that body, and adds an
 * animator whose work state drives the two through `ToolAtWork`. The animator starts disabled, so
 * nothing plays until it is enabled. On entering the vanish state it posts an event with the place
 * for the destruction effect.
 */
#include "scenes/farm/Clearing.h"

#include "data/ProductName.h"
#include "data/tables/Names.h"
#include "engine/animation/Animator.h"
#include "farm/production/GarbageController.h"
#include "framework/events/Messages.h"
#include "scenes/farm/Placeable.h"
#include "scenes/theme/Effects.h"
#include "services/audio/Sounds.h"
#include "services/audio/ToolsSound.h"

namespace {

/// Shows the tool while it works. It strikes halfway through each lap of the clip.
class ToolAtWork : public StateBehaviour {
public:
    ToolAtWork(Object& tool, ParticleSystem& debris) : tool_(tool), debris_(debris) {}

    void StateEntered(Animator& /*animator*/) override {
        // Without this reset, a second run would wait for the mark that the last one had reached.
        nextStrike_ = 0.5f;
        tool_->SetActive(true);
    }

    void StateUpdated(Animator& /*animator*/, float progress) override {
        // `progress` counts laps, with the fraction as the place in the current one. Strikes fall
        // at 0.5, 1.5, 2.5 and so on: at 0.6 the first one plays and the mark moves to 1.5. One
        // update plays one strike at most.
        if (progress < nextStrike_) return;
        nextStrike_ += 1;
        tool_->Send("EventSound");
        debris_->Owner().SetActive(true);
        debris_->Play();
    }

    void StateLeft(Animator& /*animator*/) override { tool_->SetActive(false); }

private:
    Handle<Object> tool_;
    Handle<ParticleSystem> debris_;
    float nextStrike_ = 0;
};

Object& AddTool(Object& parent, std::string_view name) {
    Object& tool = parent.AddChild("tool").AddChild(std::string(name));
    tool.Add<SpriteRenderer>(Sprite::Named("icons/products/" + Names::Slug(name)), 1).sortingLayer =
        SortingLayer::Middle;
    auto& sound = tool.Add<ToolsSound>();
    sound.name_sound_hammer = Sounds::Hammer;
    sound.name_sound_Saw = Sounds::Saw;
    sound.name_sound_Shovel = Sounds::Shovel;
    tool.SetActive(false);
    return tool;
}

ParticleSystem& AddDebris(Object& parent, std::string_view tool) {
    const char* sprite = tool == ProductName::Saw ? "fx/chip" : tool == ProductName::Hammer ? "fx/pebble" : "fx/leaf";
    auto& debris = parent.AddChild("debris", {0.1f, 0.3f}).Add<ParticleSystem>(Effects::Debris(sprite));
    debris.sortingLayer = SortingLayer::Middle;
    debris.Owner().SetActive(false);
    return debris;
}

}  // namespace

Animator& AddClearing(const Placeable& placeable, std::string_view tool) {
    // Everything turns about the footprint's centre, where a trunk meets the ground.
    const Vec2 centre = CellCorner(placeable.building.area.size) / 2.f;
    // Taken before `site` is added, or the list would hold `site` too and the loop would hang it
    // below its own child.
    const std::vector<Object*> pictures = placeable.childScale.Children();
    Object& site = placeable.childScale.AddChild("site", centre);
    Object& body = site.AddChild("body");
    // Keeps each picture where it is seen, although its new parent stands at the centre.
    for (Object* picture : pictures) picture->SetParent(&body, Object::Keep::WorldPlace);

    auto& anim = placeable.root.Add<Animator>("animators/clear_" + Names::Slug(tool));
    anim.AddBehaviour(GarbageController::WorkState,
                      std::make_unique<ToolAtWork>(AddTool(site, tool), AddDebris(site, tool)));
    // The place is read when the state is entered and not now, as the object may have moved by
    // then.
    anim.OnEntered(GarbageController::VanishState,
                   [&body] { PostEvent(EventID::OnShowFxDestroy, MessageFx{.pos = body.Position()}); });
    anim.SetEnabled(false);
    return anim;
}
