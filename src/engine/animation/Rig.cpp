/*
 * Draws a rig by chaining each part's pose to those of its parents, and measures once for each rig
 * name how far its clips reach. Drawing and measuring share `ForEachShown`, so they agree on which
 * parts show. The bounds come from that stored reach rather than the current pose, so asking for
 * them samples no clip.
 */
#include "engine/animation/Rig.h"

#include <map>

#include "engine/render/Painter.h"

namespace {

struct PlacedPart {
    Affine place;
    float alpha = 1;
};

// Recurses up to the root, so a part inherits its ancestors' movement and fading: alpha 0.5 under
// a parent of 0.5 gives 0.25. The part's own resting alpha is already in `pose.alpha`.
PlacedPart Place(const ClipSet& set, const std::vector<PartPose>& poses, int index) {
    const RigPart& part = set.parts[static_cast<std::size_t>(index)];
    const PartPose& pose = poses[static_cast<std::size_t>(index)];
    const PlacedPart parent = part.parent < 0 ? PlacedPart{} : Place(set, poses, part.parent);
    return {parent.place *
                Affine::From(part.position + pose.offset, part.rotation + pose.rotation, part.scale * pose.scale),
            parent.alpha * pose.alpha};
}

/// Calls `visit(sprite, placed)` for each part that shows, back to front.
template <class Visit>
void ForEachShown(const ClipSet& set, const std::vector<PartPose>& poses, Visit visit) {
    for (std::size_t index = 0; index < poses.size(); ++index) {
        // A part without a picture is skipped here but still moves its children, since `Place`
        // goes through it.
        if (!*poses[index].sprite || poses[index].alpha <= 0) continue;
        const PlacedPart placed = Place(set, poses, static_cast<int>(index));
        // Tested again because an ancestor may have faded it out.
        if (placed.alpha > 0) visit(*poses[index].sprite, placed);
    }
}

Box MeasureReach(const ClipSet& set) {
    constexpr int SamplesPerClip = 8;
    Box reach;
    std::vector<PartPose> poses;
    for (const AnimationClip& clip : set.clips) {
        // Takes both ends of the clip, so nine samples: a clip of 2 s is measured every 0.25 s.
        for (int sample = 0; sample <= SamplesPerClip; ++sample) {
            set.Sample(clip, clip.length * static_cast<float>(sample) / SamplesPerClip, poses);
            ForEachShown(set, poses, [&reach](const Sprite& sprite, const PlacedPart& placed) {
                reach = reach.Joined(placed.place.Bounds(sprite.Frame()));
            });
        }
    }
    return reach;
}

}  // namespace

Rig::Rig(const std::string& rigName, int order) : player_(ClipSet::Load(rigName)) {
    static std::map<std::string, Box> reaches;
    // `player_` is built before this, so a rig that fails to load leaves no entry.
    const auto [known, isNew] = reaches.try_emplace(rigName);
    if (isNew) known->second = MeasureReach(player_.Set());
    reach_ = known->second;
    sortingOrder = order;
}

void Rig::Play(std::string_view clip) {
    const AnimationClip& next = player_.Set().ClipNamed(clip);
    // Comparing addresses is enough, as both clips belong to the same set. A clip that its file
    // does not loop starts again at each call.
    if (&next != &player_.Current() || !next.loops) player_.Play(next, next.loops);
}

Affine Rig::ArtToWorld() const {
    // The flip mirrors the art about the rig's origin, before the owner's transform is applied.
    return Owner().ToWorld() * Affine::From({}, 0, Vec2{flipX ? -1 : 1, 1} / ArtUnitsPerWorldUnit);
}

Box Rig::MeasureBounds() const { return ArtToWorld().Bounds(reach_); }

void Rig::Draw(Painter& painter) {
    const Affine toWorld = ArtToWorld();
    ForEachShown(player_.Set(), player_.Sample(), [&](const Sprite& sprite, const PlacedPart& placed) {
        painter.DrawSprite(sprite, toWorld * placed.place, color.WithAlpha(color.a * placed.alpha));
    });
}
