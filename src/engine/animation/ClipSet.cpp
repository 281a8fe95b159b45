/*
 * Turns a rig's JSON file into parts, clips and transitions, and works out how a clip poses the
 * parts at a given time. The constructor's order matters: parts come first because tracks refer to
 * them by index, then clips, then the transitions and the start clip, which point into `clips`.
 * `Sample` begins with a neutral pose for each part and lets the clip's tracks write their
 * properties into it.
 */
#include "engine/animation/ClipSet.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/tween/Ease.h"

namespace {

constexpr float DefaultBlend = 0.12f;
/// The files are written as SVG is: y down, angles clockwise.
constexpr Vec2 FromSvg{1, -1};

// The position in `names` becomes the enum's value, so the list must keep the order of the
// enumerators: "linear" stands at index 1, which is `Motion::Linear`.
template <class Enum>
Enum Choose(std::initializer_list<std::string_view> names, std::string_view name, const Json& place) {
    const auto* found = std::ranges::find(names, name);
    if (found == names.end()) place.Reject(fmt::format("\"{}\" is not known: docs/art.md lists the choices", name));
    return static_cast<Enum>(found - names.begin());
}

// An empty name is no error even when it finds nothing: a part whose sprite tests false is simply
// not drawn.
Sprite ReadSprite(const Json& name) {
    Sprite sprite = Sprite::Find(name.Text());
    if (!sprite && !name.Text().empty()) name.Reject(fmt::format("there is no sprite \"{}\"", name.Text()));
    return sprite;
}

}  // namespace

void Track::Apply(float time, PartPose& pose) const {
    // Finds the first key later than `time`, which needs the sorted, non-empty list that
    // `ReadTrack` makes. Before the first key, that key's value holds; after the last, the last
    // one's.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& last = next == keys.begin() ? *next : *std::prev(next);
    float value = last.value;
    // The motion is that of the key being approached, not of the one left behind. Linear keys of 0
    // at 0 s and 10 at 2 s give 2.5 at 0.5 s. `next` is strictly later than `last`, so the
    // division is never by zero.
    if (next != keys.begin() && next != keys.end() && next->motion != Motion::Step) {
        const float share = (time - last.time) / (next->time - last.time);
        value = Lerp(value, next->value, next->motion == Motion::Smooth ? Eased(Ease::InOutSine, share) : share);
    }
    // Keys keep the file's signs until here, so y and rotation are negated now. Scales multiply,
    // so that tracks combine: "scale" 2 with "scaleX" 0.5 gives 1 across and 2 up.
    switch (property) {
        case Property::X: pose.offset.x = value; break;
        case Property::Y: pose.offset.y = -value; break;
        case Property::Rotation: pose.rotation = -value; break;
        case Property::Scale: pose.scale *= value; break;
        case Property::ScaleX: pose.scale.x *= value; break;
        case Property::ScaleY: pose.scale.y *= value; break;
        case Property::Alpha: pose.alpha = value; break;
        // Points into the track's own key, so the pose must not outlive the clip set.
        case Property::Picture: pose.sprite = &last.sprite; break;
    }
}

std::shared_ptr<const ClipSet> ClipSet::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const ClipSet>> loaded;
    std::shared_ptr<const ClipSet>& set = loaded[name];
    // When reading throws, the entry stays null and the next call tries again.
    if (!set) set = std::make_shared<ClipSet>(name, Assets::ReadJson("rigs/" + name + ".json"));
    return set;
}

ClipSet::ClipSet(std::string setName, const Json& file)
    : name(std::move(setName)), blend(file.Float("blend", DefaultBlend)) {
    ReadParts(file);
    for (const auto& [clipName, entry] : file["clips"].Members()) {
        AnimationClip& clip =
            clips.emplace_back(AnimationClip{clipName, entry["length"].Float(), entry.Bool("loop", false), {}});
        if (clip.length <= 0) entry.Reject("the length must be above 0");
        for (const auto& [target, keys] : entry["tracks"].Members()) clip.tracks.push_back(ReadTrack(target, keys));
    }
    // Only now may pointers into `clips` be taken: another `emplace_back` could move the clips and
    // leave them dangling.
    for (const Json& entry : file.Items("transitions")) {
        transitions.push_back({entry.Has("from") ? &ClipNamed(entry["from"].Text()) : nullptr,
                               &ClipNamed(entry["to"].Text()), entry.Text("when", ""),
                               entry.Has("is") ? std::optional(entry["is"].Float()) : std::nullopt});
    }
    start = &ClipNamed(file["start"].Text());
}

void ClipSet::ReadParts(const Json& file) {
    const std::vector<Json> entries = file["parts"].Items();
    for (const Json& entry : entries) {
        parts.push_back({.name = entry["name"].Text(),
                         .sprite = entry.Has("sprite") ? ReadSprite(entry["sprite"]) : Sprite{},
                         .position = entry.Point("at", {}) * FromSvg,
                         .rotation = -entry.Float("rotation", 0),
                         .scale = entry.Point("scale", {1, 1}),
                         .alpha = entry.Float("alpha", 1)});
    }
    // Parents need a second pass, as a part may name one that is listed after it.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::string parent = entries[index].Text("parent", "");
        if (parent.empty()) continue;
        parts[index].parent = static_cast<int>(IndexOfPart(parent, entries[index]));
        // Climbs from the new parent to a root. A loop is caught at the link that closes it, so
        // this walk ends, and so does the recursion in `Place`.
        for (int above = parts[index].parent; above >= 0; above = parts[static_cast<std::size_t>(above)].parent) {
            if (above == static_cast<int>(index)) entries[index].Reject("the part is its own ancestor");
        }
    }
}

std::size_t ClipSet::IndexOfPart(std::string_view partName, const Json& place) const {
    const auto part = std::ranges::find(parts, partName, &RigPart::name);
    if (part == parts.end()) place.Reject(fmt::format("there is no part \"{}\"", partName));
    return static_cast<std::size_t>(part - parts.begin());
}

Track ClipSet::ReadTrack(std::string_view target, const Json& keys) const {
    // Splits at the last dot, so a part's name may hold dots itself: "arm.left.x" is `x` of
    // "arm.left".
    const std::size_t dot = target.rfind('.');
    Track track{IndexOfPart(target.substr(0, dot), keys),
                Choose<Track::Property>({"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "sprite"},
                                        target.substr(dot + 1), keys),
                {}};
    const bool isPicture = track.property == Track::Property::Picture;
    for (const Json& key : keys.Items()) {
        // A key is a list of time, value and, if given, motion. For a picture, the value is a
        // sprite's name.
        const std::string motion = key.Items().size() > 2 ? key.At(2).Text() : "smooth";
        track.keys.push_back({key.At(0).Float(), isPicture ? 0 : key.At(1).Float(),
                              Choose<Track::Motion>({"smooth", "linear", "step"}, motion, key),
                              isPicture ? ReadSprite(key.At(1)) : Sprite{}});
    }
    if (track.keys.empty()) keys.Reject("a track needs a key");
    // Stable, so keys of equal time stay in the file's order and the later one wins from that
    // moment on, which makes a jump.
    std::ranges::stable_sort(track.keys, {}, &Track::Key::time);
    return track;
}

const AnimationClip* ClipSet::FindClip(std::string_view clipName) const {
    const auto clip = std::ranges::find(clips, clipName, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

const AnimationClip& ClipSet::ClipNamed(std::string_view clipName) const {
    const AnimationClip* clip = FindClip(clipName);
    if (!clip) Fail("rigs/{}.json has no clip \"{}\"", name, clipName);
    return *clip;
}

void ClipSet::Sample(const AnimationClip& clip, float time, std::vector<PartPose>& poses) const {
    poses.clear();
    // Only alpha and sprite start from the part's resting values. Offset, rotation and scale stay
    // neutral, since `Place` combines them with the resting ones.
    for (const RigPart& part : parts) poses.push_back({.alpha = part.alpha, .sprite = &part.sprite});
    for (const Track& track : clip.tracks) track.Apply(time, poses[track.part]);
}
