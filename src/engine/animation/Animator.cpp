#include "engine/animation/Animator.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/animation/DeferredPoses.h"
#include "engine/animation/Rig.h"
#include "engine/base/ChangeStamp.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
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

/// The least and the most of the values that a part's tracks of one property hold. It starts at what a pose holds in a
/// clip without such a track.
struct Span {
    float least;
    float most;

    void Take(float value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
    float Most() const { return std::max(std::abs(least), std::abs(most)); }
};

/// At least the shortest of the axes of a frame, and at most the longest: bounds that need no square root.
std::pair<float, float> Stretches(const Affine& frame) {
    const Vec2 x{std::abs(frame.x.x), std::abs(frame.x.y)};
    const Vec2 y{std::abs(frame.y.x), std::abs(frame.y.y)};
    return {std::min(std::max(x.x, x.y), std::max(y.x, y.y)), std::max(x.x + x.y, y.x + y.y)};
}

/// At least as far as from `point` to the farthest corner of `box`.
float FarthestCorner(Vec2 point, const Box& box) {
    return std::max(std::abs(point.x - box.min.x), std::abs(point.x - box.max.x)) +
           std::max(std::abs(point.y - box.min.y), std::abs(point.y - box.max.y));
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

float Animator::Binding::Reach(const Object& part, const Box& content) const {
    // Between two poses a point moves by the change of the offset, and by the change of the turn and of the scale
    // times its distance from the part's origin. A parent that stretches one axis more than the other makes that
    // distance longer along it than the point's place shows.
    const Object* parent = part.Parent();
    const auto [least, most] = parent ? Stretches(parent->ToWorld()) : std::pair{1.f, 1.f};
    if (least <= 0) return std::numeric_limits<float>::infinity();
    return shift * most + (turn + growth) * FarthestCorner(part.Position(), content) * most / least;
}

Animator::Binding Animator::Bind(Object& object, std::size_t part) const {
    const ClipSet& set = player_.Set();
    UiRect* rect = object.Find<UiRect>();
    Binding binding{.object = &object,
                    .rect = rect,
                    .position = rect ? rect->AnchoredPosition() : object.LocalPosition(),
                    .rotation = object.LocalRotation(),
                    .scale = object.LocalScale()};
    std::map<Track::Property, Span> spans{{X, {0, 0}},     {Y, {0, 0}},      {Rotation, {0, 0}},
                                          {Scale, {1, 1}}, {ScaleX, {1, 1}}, {ScaleY, {1, 1}}};
    for (const AnimationClip& clip : set.clips) {
        for (const Track& track : clip.tracks) {
            if (track.part != part) continue;
            binding.properties |= BitOf(track.property);
            if (auto span = spans.find(track.property); span != spans.end()) {
                for (const Track::Key& key : track.keys) span->second.Take(key.value);
            }
        }
    }
    // A fade between two clips goes straight from one pose to the other, so it stays within these too.
    binding.shift = 2 * Length({spans[X].Most(), spans[Y].Most()}) / ArtUnitsPerWorldUnit;
    binding.turn = 2 * spans[Rotation].Most() * std::numbers::pi_v<float> / 180;
    const float least = spans[Scale].least * std::min(spans[ScaleX].least, spans[ScaleY].least);
    const float most = spans[Scale].most * std::max(spans[ScaleX].most, spans[ScaleY].most);
    binding.growth = least > 0 ? (most - least) / least : std::numeric_limits<float>::infinity();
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
    FindRenderers();
    if (set.transitions.empty() && behaviours_.empty() && !renderers_.empty()) {
        isStanding_ = true;
        PauseAfterFrames();
        DeferredPoses::Get().standing.emplace_back(this);
    }
    player_.SetProgress(0);
    if (&player_.Current() == set.start)
        TellBehaviours([this](StateBehaviour& behaviour) { behaviour.StateEntered(*this); });
}

void Animator::AfterFrame() {
    if (isStanding_) return;  // Still listed in the frame that took it off.
    const std::vector<Transition>& transitions = player_.Set().transitions;
    const auto taken =
        std::ranges::find_if(transitions, [this](const Transition& transition) { return IsMet(transition); });
    if (taken != transitions.end()) {
        if (!taken->is && !taken->when.empty()) ResetTrigger(taken->when);
        Enter(*taken->to);
    }
    TellBehaviours([this](StateBehaviour& behaviour) { behaviour.StateUpdated(*this, Progress()); });

    if (isPosed_) return;
    if (renderers_.empty()) {
        Pose();
    } else {
        DeferredPoses::Get().animators.emplace_back(this);
    }
}

void Animator::PoseThoseInView() {
    const Camera* camera = Camera::Main();
    const Box view = camera ? camera->View() : Box{};
    const auto poseInView = [camera, &view](Animator& animator) {
        if (!(camera && animator.IsOutOfView(*camera, view))) animator.Pose();
    };
    DeferredPoses& deferred = DeferredPoses::Get();
    for (Animator* animator : deferred.animators) {
        if (animator && animator->IsLive()) poseInView(*animator);
    }
    deferred.animators.clear();

    // Those that are gone, or take their after-frame calls again, leave the list.
    std::vector<Handle<Animator>>& standing = deferred.standing;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < standing.size(); ++index) {
        Animator* animator = standing[index];
        if (!animator || !animator->isStanding_) continue;
        if (animator->IsLive() && !animator->isPosed_) poseInView(*animator);
        standing[kept++] = standing[index];
    }
    standing.resize(kept);
}

void Animator::FindRenderers() {
    renderers_.clear();
    const bool isPlain = std::ranges::all_of(bindings_, [](const Binding& binding) {
        return !binding.rect && !binding.Animates({Picture}) && std::isfinite(binding.growth);
    });
    // A part below another would move by the reach of both.
    const bool isNested = std::ranges::any_of(bindings_, [this](const Binding& inner) {
        return std::ranges::any_of(bindings_, [&inner](const Binding& outer) {
            return &inner != &outer && inner.object->IsWithin(*outer.object);
        });
    });
    if (!isPlain || isNested) return;

    std::vector<Handle<Renderer>> renderers;
    bool movesMore = false;  // Something whose place counts whether or not it is seen: a hit, a view or a widget.
    for (const Binding& binding : bindings_) {
        binding.object->ForEachInTree([&renderers, &movesMore](const Object& object) {
            for (const auto& component : object.Components()) {
                if (auto* renderer = dynamic_cast<Renderer*>(component.get())) renderers.emplace_back(renderer);
                movesMore = movesMore || dynamic_cast<Collider*>(component.get()) ||
                            dynamic_cast<Camera*>(component.get()) || dynamic_cast<UiRect*>(component.get());
            }
        });
    }
    if (!movesMore) renderers_ = std::move(renderers);
}

bool Animator::IsOutOfView(const Camera& camera, const Box& view) {
    const std::uint64_t stamp = content_.stamp;
    const bool isAnyPartMoved = std::ranges::any_of(
        bindings_, [stamp](const Binding& binding) { return binding.object && binding.object->PlaceStamp() > stamp; });
    // What was out of this view is out of it still while no part has moved and no picture has changed. Each part's
    // place was asked for when the content was measured, so a part that moves since takes a new stamp.
    const bool wasOutOfThisView = !isAnyPartMoved && content_.outOf && *content_.outOf == view;
    content_.outOf.reset();
    // A part whose origin is in view is posed without a look at its pictures, which is most of the cost of a look.
    const bool isAnyPartInView = !wasOutOfThisView && std::ranges::any_of(bindings_, [&view](const Binding& binding) {
        const Object* part = binding.object;
        return part && view.Contains(part->Position());
    });
    if (isAnyPartInView) return false;
    bool isChanged = false;
    std::size_t renderers = 0;
    for (const Handle<Renderer>& handle : renderers_) {
        const Renderer* renderer = handle;
        if (!renderer) continue;
        if (!camera.Sees(renderer->Owner())) return false;
        renderer->Bounds();  // Which measures it again, with a new stamp, if anything it is made from has changed.
        isChanged = isChanged || renderer->BoundsStamp() > content_.stamp;
        ++renderers;
    }
    if (isChanged || renderers != content_.renderers || isAnyPartMoved) {
        MeasureContent();
    } else if (wasOutOfThisView) {
        content_.outOf = view;
        return true;
    }

    const Box& content = content_.box;
    if (content.min.x > content.max.x || content.Overlaps(view)) return false;
    const float gap = std::max({view.min.x - content.max.x, content.min.x - view.max.x, view.min.y - content.max.y,
                                content.min.y - view.max.y});
    if (content_.reach >= gap) return false;
    content_.outOf = view;
    return true;
}

void Animator::MeasureContent() {
    constexpr float Far = std::numeric_limits<float>::infinity();
    Box content{{Far, Far}, {-Far, -Far}};
    std::size_t renderers = 0;
    for (const Handle<Renderer>& handle : renderers_) {
        if (const Renderer* renderer = handle) {
            content = content.Joined(renderer->Bounds());
            ++renderers;
        }
    }
    float reach = 0;
    for (const Binding& binding : bindings_) {
        if (const Object* part = binding.object) reach = std::max(reach, binding.Reach(*part, content));
    }
    content_ = {content, reach, ChangeStamp::Last(), renderers, {}};
}

void Animator::Pose() {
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
    // It has something to tell in every frame from now on.
    if (std::exchange(isStanding_, false)) ResumeAfterFrames();
}

void Animator::OnEntered(std::string_view state, std::function<void()> action) {
    struct Caller : StateBehaviour {
        explicit Caller(std::function<void()> action) : call(std::move(action)) {}
        void StateEntered(Animator& /*animator*/) override { call(); }

        std::function<void()> call;
    };
    AddBehaviour(state, std::make_unique<Caller>(std::move(action)));
}
