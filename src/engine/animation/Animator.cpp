#include "engine/animation/Animator.h"

#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

using enum Track::Property;

unsigned BitOf(Track::Property property) { return 1u << static_cast<unsigned>(property); }

/// Sets a field of the component through a handle, which reads as empty once the component is gone.
template <class Target, class Value>
std::function<void(Value)> Setter(Target& target, void (*set)(Target&, Value)) {
    return [target = Handle<Target>(target), set](Value value) {
        if (target) set(*target, value);
    };
}

std::function<void(float)> AlphaSetter(const Object& object) {
    if (auto* group = object.Find<AlphaGroup>()) {
        return Setter<AlphaGroup, float>(*group, [](AlphaGroup& target, float alpha) { target.alpha = alpha; });
    }
    if (auto* graphic = object.Find<Graphic>()) {
        return Setter<Graphic, float>(*graphic, [](Graphic& target, float alpha) { target.color.a = alpha; });
    }
    if (auto* rig = object.Find<Rig>()) {
        return Setter<Rig, float>(*rig, [](Rig& target, float alpha) { target.color.a = alpha; });
    }
    if (auto* renderer = object.Find<SpriteRenderer>()) {
        return Setter<SpriteRenderer, float>(*renderer,
                                             [](SpriteRenderer& target, float alpha) { target.color.a = alpha; });
    }
    return {};
}

std::function<void(const Sprite&)> PictureSetter(const Object& object) {
    if (auto* image = object.Find<Image>()) {
        return Setter<Image, const Sprite&>(*image,
                                            [](Image& target, const Sprite& sprite) { target.sprite = sprite; });
    }
    if (auto* renderer = object.Find<SpriteRenderer>()) {
        return Setter<SpriteRenderer, const Sprite&>(
            *renderer, [](SpriteRenderer& target, const Sprite& sprite) { target.sprite = sprite; });
    }
    return {};
}

}  // namespace

bool Animator::Binding::Animates(std::initializer_list<Track::Property> any) const {
    return std::ranges::any_of(any, [this](Track::Property property) { return (properties & BitOf(property)) != 0; });
}

void Animator::Binding::Apply(const PartPose& pose) const {
    if (Animates({X, Y})) {
        if (rect) {
            rect->SetAnchoredPosition(position + pose.offset);
        } else {
            object->SetLocalPosition(position + pose.offset / ArtUnitsPerWorldUnit);
        }
    }
    if (Animates({Rotation})) object->SetLocalRotation(rotation + pose.rotation);
    if (Animates({Scale, ScaleX, ScaleY})) object->SetLocalScale(scale * pose.scale);
    if (Animates({Alpha})) setAlpha(pose.alpha);
    if (Animates({Picture})) setPicture(*pose.sprite);
}

Animator::Binding Animator::Bind(Object& object, std::size_t part) const {
    const ClipSet& set = player_.Set();
    UiRect* rect = object.Find<UiRect>();
    Binding binding{.object = &object,
                    .rect = rect,
                    .position = rect ? rect->AnchoredPosition() : object.LocalPosition(),
                    .rotation = object.LocalRotation(),
                    .scale = object.LocalScale()};
    for (const AnimationClip& clip : set.clips) {
        for (const Track& track : clip.tracks) {
            if (track.part == part) binding.properties |= BitOf(track.property);
        }
    }
    if (binding.Animates({Alpha}) && !(binding.setAlpha = AlphaSetter(object))) {
        Fail("rigs/{}.json fades \"{}\", which has nothing to fade: give it a picture or an alpha group", set.name,
             set.parts[part].name);
    }
    if (binding.Animates({Picture}) && !(binding.setPicture = PictureSetter(object))) {
        Fail("rigs/{}.json changes the picture of \"{}\", which shows none: give it an image or a sprite renderer",
             set.name, set.parts[part].name);
    }
    return binding;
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
    for (std::size_t part = 0; part < set.parts.size(); ++part) {
        const std::string& name = set.parts[part].name;
        Object* object = name == "." ? &Owner() : Owner().FindChild(name);
        if (!object) Fail("rigs/{}.json animates \"{}\", but there is no such object below", set.name, name);
        bindings.push_back(Bind(*object, part));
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
