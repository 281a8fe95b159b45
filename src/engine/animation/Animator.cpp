#include "engine/animation/Animator.h"

#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

using enum Track::Property;

unsigned BitOf(Track::Property property) { return 1u << static_cast<unsigned>(property); }

void SetAlpha(const Object& object, float alpha) {
    if (auto* group = object.Find<AlphaGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = object.Find<Graphic>()) {
        graphic->color.a = alpha;
    } else if (auto* rig = object.Find<Rig>()) {
        rig->color.a = alpha;
    } else {
        object.Get<SpriteRenderer>().color.a = alpha;
    }
}

void SetPicture(const Object& object, const Sprite& sprite) {
    if (auto* image = object.Find<Image>()) {
        image->sprite = sprite;
    } else {
        object.Get<SpriteRenderer>().sprite = sprite;
    }
}

}  // namespace

bool Animator::Binding::Animates(std::initializer_list<Track::Property> any) const {
    return std::ranges::any_of(any, [this](Track::Property property) { return (properties & BitOf(property)) != 0; });
}

void Animator::Binding::Apply(const PartPose& pose) const {
    if (Animates({X, Y})) {
        if (auto* rect = object->Find<UiRect>()) {
            rect->SetAnchoredPosition(position + pose.offset);
        } else {
            object->SetLocalPosition(position + pose.offset / ArtUnitsPerWorldUnit);
        }
    }
    if (Animates({Rotation})) object->SetLocalRotation(rotation + pose.rotation);
    if (Animates({Scale, ScaleX, ScaleY})) object->SetLocalScale(scale * pose.scale);
    if (Animates({Alpha})) SetAlpha(*object, pose.alpha);
    if (Animates({Picture})) SetPicture(*object, *pose.sprite);
}

template <class Call>
void Animator::TellBehaviours(Call call) {
    for (const auto& [state, behaviour] : behaviours_) {
        if (state == &player_.Current()) call(*behaviour);
    }
}

void Animator::FirstFrame() {
    const ClipSet& set = player_.Set();
    std::vector<Binding> bindings;
    for (const RigPart& part : set.parts) {
        Object* object = part.name == "." ? &Owner() : Owner().FindChild(part.name);
        if (!object) Fail("rigs/{}.json animates \"{}\", but there is no such object below", set.name, part.name);
        const UiRect* rect = object->Find<UiRect>();
        bindings.push_back({object, rect ? rect->AnchoredPosition() : object->LocalPosition(), object->LocalRotation(),
                            object->LocalScale()});
    }
    for (const AnimationClip& clip : set.clips) {
        for (const Track& track : clip.tracks) bindings[track.part].properties |= BitOf(track.property);
    }
    bindings_ = std::move(bindings);
    player_.SetProgress(0);
    if (&player_.Current() == set.start)
        TellBehaviours([this](StateBehaviour& behaviour) { behaviour.StateEntered(*this); });
}

void Animator::AfterFrame() {
    const std::vector<Transition>& transitions = player_.Set().transitions;
    const auto taken =
        std::ranges::find_if(transitions, [this](const Transition& transition) { return IsMet(transition); });
    if (taken != transitions.end()) {
        if (!taken->is && !taken->when.empty()) ResetTrigger(taken->when);
        Enter(*taken->to);
    }
    TellBehaviours([this](StateBehaviour& behaviour) { behaviour.StateUpdated(*this, Progress()); });

    if (isPosed_) return;
    isPosed_ = player_.IsAtRest();
    const std::vector<PartPose>& poses = player_.Sample();
    for (std::size_t index = 0; index < bindings_.size(); ++index) {
        if (bindings_[index].object) bindings_[index].Apply(poses[index]);
    }
}

bool Animator::IsMet(const Transition& transition) const {
    const AnimationClip* state = &player_.Current();
    if (transition.from ? transition.from != state : transition.to == state) return false;
    if (transition.when.empty()) return Progress() >= 1;
    return transition.is ? GetFloat(transition.when) == *transition.is : GetBool(transition.when);
}

void Animator::Enter(const AnimationClip& state) {
    TellBehaviours([this](StateBehaviour& behaviour) { behaviour.StateLeft(*this); });
    player_.Play(state, state.loops);
    isPosed_ = false;
    TellBehaviours([this](StateBehaviour& behaviour) { behaviour.StateEntered(*this); });
}

void Animator::SetSpeed(float speed) {
    speed_ = speed;
    if (IsLive()) player_.SetSpeed(speed);
}

float Animator::GetFloat(const std::string& name) const {
    const auto parameter = parameters_.find(name);
    return parameter == parameters_.end() ? 0 : parameter->second;
}

void Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour) {
    behaviours_.emplace_back(&player_.Set().ClipNamed(state), std::move(behaviour));
}

void Animator::OnEntered(std::string_view state, std::function<void()> action) {
    struct Caller : StateBehaviour {
        explicit Caller(std::function<void()> action) : call(std::move(action)) {}
        void StateEntered(Animator& /*animator*/) override { call(); }

        std::function<void()> call;
    };
    AddBehaviour(state, std::make_unique<Caller>(std::move(action)));
}
