/// Makes a fixed building, an obstacle or a locked area tappable: it answers the tap and reports it to the router.
#pragma once

#include "farm/world/Tap.h"
#include "framework/Enums.h"
#include "framework/GameComponent.h"

class ParticleSystem;
class SpriteRenderer;

/// The one obstacle that answers during the tutorial.
constexpr std::string_view TutorialTreeName = "tree_tutorial";

/// A component, beside a `MouseDownObject`, that lets a tap through only once other areas are open.
class LockedArea {
public:
    virtual int MapId() const = 0;
    /// Runs one of the two before it returns.
    virtual void CheckMapRequiment(const Action& onDone, const Action& onFail) const = 0;

protected:
    ~LockedArea() = default;
};

class MouseDownObject : public GameComponent {
public:
    ObjectMouseDown objectMouse = ObjectMouseDown::None;
    /// Without a `childScale` of its own it squashes the whole object.
    Squash squash;
    /// For an area: `spr`, which rests transparent, flashes, and the areas before it are checked.
    bool highlightWhenClick = false;
    Handle<SpriteRenderer> spr;
    /// Optional: played on each tap.
    Handle<ParticleSystem> particle;
    /// Optional: played when the store that this object stands for has been upgraded.
    Handle<ParticleSystem> fx;

    /// Pans the camera here and flashes.
    void OnHighlight();

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;

private:
    void Enabled() override;
    void FirstFrame() override;
    void OnUpgradeCompliteHandle(ObjectMouseDown store);

    void TapTutorialTree();
    void ReportTap() const;
    void DoScale();
    void DoHighlight(float time);

    TapRule tap_;
};
