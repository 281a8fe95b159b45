/// The parts, clips and transitions of one file under assets/rigs, loaded once and shared. docs/art.md gives the
/// format.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

class Json;

/// How a clip holds one part at one moment, in art units with y up.
struct PartPose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    const Sprite* sprite = nullptr;
};

struct RigPart {
    std::string name;
    int parent = -1;
    Sprite sprite;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

struct Track {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Picture };
    enum class Motion { Smooth, Linear, Step };
    struct Key {
        float time;
        float value;
        Motion motion;
        Sprite sprite;
    };

    std::size_t part;
    Property property;
    std::vector<Key> keys;

    void Apply(float time, PartPose& pose) const;
};

struct AnimationClip {
    std::string name;
    float length;
    bool loops;
    std::vector<Track> tracks;
};

/// Taken when the parameter `when` equals `is`, or is a trigger that was fired; without `when`, when the clip ends.
struct Transition {
    const AnimationClip* from;  // None: from any other clip.
    const AnimationClip* to;
    std::string when;
    std::optional<float> is;
};

class ClipSet {
public:
    /// Throws, naming the file and the place, when it is missing or malformed.
    static std::shared_ptr<const ClipSet> Load(const std::string& name);
    ClipSet(std::string setName, const Json& file);

    const AnimationClip* FindClip(std::string_view clipName) const;
    /// Throws when there is no such clip.
    const AnimationClip& ClipNamed(std::string_view clipName) const;
    /// Fills `poses` with one entry for each part.
    void Sample(const AnimationClip& clip, float time, std::vector<PartPose>& poses) const;

    std::string name;
    std::vector<RigPart> parts;
    std::vector<AnimationClip> clips;
    std::vector<Transition> transitions;
    const AnimationClip* start = nullptr;
    /// Seconds over which one clip fades into the next.
    float blend = 0;

private:
    std::size_t IndexOfPart(std::string_view partName, const Json& place) const;
    void ReadParts(const Json& file);
    Track ReadTrack(std::string_view target, const Json& keys) const;
};
