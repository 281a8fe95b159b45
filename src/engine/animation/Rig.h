/// A cut-out figure from assets/rigs, drawn as one thing. It is posed only when it is drawn.
#pragma once

#include <utility>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

class Rig : public Renderer {
public:
    explicit Rig(const std::string& rigName, int order = 0);

    Color color;
    bool flipX = false;

    /// Starts the clip unless it is the one that is looping already. Throws when the rig has no such clip.
    void Play(std::string_view clip);
    /// Starts the clip afresh, looping or not whatever its file says.
    void Play(std::string_view clip, bool loops) { player_.Play(player_.Set().ClipNamed(clip), loops); }
    /// Its file's name under assets/rigs, without the suffix: "farmrescue/cow".
    const std::string& Name() const { return player_.Set().name; }
    bool HasClip(std::string_view clip) const { return player_.Set().FindClip(clip) != nullptr; }
    const std::string& CurrentClip() const { return player_.Current().name; }
    void SetSpeed(float speed) { player_.SetSpeed(speed); }
    ClipPlayer& Player() { return player_; }

    void Draw(Painter& painter) override;

private:
    Box MeasureBounds() const override;
    bool IsLookChanged() const override { return std::exchange(measuredFlipX_, flipX) != flipX; }
    Affine ArtToWorld() const;

    ClipPlayer player_;
    Box reach_;  // What any clip can cover, in art units.
    mutable bool measuredFlipX_ = false;
};
