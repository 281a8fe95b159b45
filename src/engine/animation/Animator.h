/// A state machine whose states are the clips of a file under assets/rigs and whose parts are objects: "." is its own
/// object, any other name a descendant. Clips move them from where they stood when the animator first ran.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

class Animator;
class Camera;
class Renderer;
class UiRect;

/// Watches one state of an animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void StateEntered(Animator& /*animator*/) {}
    /// `progress` is 1 at the end of the clip's first lap.
    virtual void StateUpdated(Animator& /*animator*/, float /*progress*/) {}
    virtual void StateLeft(Animator& /*animator*/) {}
};

class Animator : public Component {
public:
    explicit Animator(const std::string& fileName) : player_(ClipSet::Load(fileName)) {}

    /// Enters the state now, from its beginning. Throws when there is no such clip.
    void Play(std::string_view state) { Enter(player_.Set().ClipNamed(state)); }
    const std::string& State() const { return player_.Current().name; }
    float Progress() const { return player_.Progress(); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    // The parameters that the file's transitions test. One that was never set is 0, or false.
    void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    /// A trigger stays set until a transition takes it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }

    void AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour);
    /// A behaviour that does nothing but call `action` when the state is entered.
    void OnEntered(std::string_view state, std::function<void()> action);

    /// The engine calls this once every after-frame call of the frame has run. It poses the animators that were left
    /// to it, and leaves as they stand those whose parts lie outside the main camera's view: nothing of them is
    /// painted, and the frame that brings them into view poses them before it is drawn.
    static void PoseThoseInView();

private:
    /// An object that a part stands for, which of its properties some clip animates, and the components that take
    /// them. All are found once, on the first frame, since a search of the components each frame costs more than the
    /// posing; a target that is destroyed reads as empty, and its part is left alone.
    struct Binding {
        Handle<Object> object;
        /// Where there is one, the part is placed by its rectangle.
        Handle<UiRect> rect;
        /// Whichever takes the alpha and the picture.
        std::function<void(float)> setAlpha;
        std::function<void(const Sprite&)> setPicture;
        Vec2 position;
        float rotation;
        Vec2 scale;
        unsigned properties = 0;
        // How far apart two poses of any of the clips may hold the part: its offset, in world units of its parent;
        // its turn, in radians; and its growth, as a share of its smallest scale, which is infinite when that is 0.
        float shift = 0;
        float turn = 0;
        float growth = 0;

        bool Animates(std::initializer_list<Track::Property> any) const;
        void Apply(const PartPose& pose) const;
        /// No point that `part`, the object, carries within `content` moves further than this, in world units,
        /// between two poses.
        float Reach(const Object& part, const Box& content) const;
    };

    /// `part` is an index of the file's parts.
    Binding Bind(Object& object, std::size_t part) const;
    /// Finds what the parts carry that the view decides on; `renderers_` stays empty when that is not all that their
    /// pose shows or moves.
    void FindRenderers();
    bool IsOutOfView(const Camera& camera, const Box& view);
    /// Fills `content_` afresh.
    void MeasureContent();
    void Pose();

    void FirstFrame() override;
    void Enabled() override { player_.SetSpeed(speed_); }
    void Disabled() override { player_.SetSpeed(0); }
    void AfterFrame() override;

    void Enter(const AnimationClip& state);
    bool IsMet(const Transition& transition) const;
    template <class Call>
    void TellBehaviours(Call call);

    ClipPlayer player_;
    float speed_ = 1;
    bool isPosed_ = false;     // The objects already hold the final pose of a clip that has ended.
    bool isStanding_ = false;  // On the list of those that take no after-frame call.
    std::map<std::string, float> parameters_;
    std::vector<Binding> bindings_;
    /// What the parts carry, when the main camera's view alone decides whether their pose is seen.
    std::vector<Handle<Renderer>> renderers_;
    /// What the renderers cover and how far a pose may move any point of it, kept from frame to frame while no part has
    /// moved and no renderer's box has been measured again.
    struct {
        Box box;
        float reach = 0;
        std::uint64_t stamp = 0;    // `ChangeStamp::Last()` when it was measured.
        std::size_t renderers = 0;  // How many of them were left then.
        std::optional<Box> outOf;   // The view that they were found out of, at the last look.
    } content_;
    std::vector<std::pair<const AnimationClip*, std::unique_ptr<StateBehaviour>>> behaviours_;
};
