/// The two figures who bring the farmyard to life. They change nothing in the game.
#pragma once

#include "engine/scene/Object.h"

class Rig;

/// Stands in one place, and waves now and then.
class GranmaChar : public Component {
public:
    Handle<Rig> anim;
    /// The longest that she idles, in seconds.
    float timeDelayAnim = 5;

private:
    void FirstFrame() override;
    Routine Live();
};

/// Idles, waves, or strolls to a cell near by.
class GranpaChar : public Component {
public:
    Handle<Rig> anim;
    /// The seconds that he idles before each choice.
    float timeDelayMove = 3;
    // The cells that he walks to; the upper bounds are left out.
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

private:
    void FirstFrame() override { StartRoutine(Live()); }
    Routine Live();
    Routine WalkTo(Vec2i cell);

    // The cell that he stands on.
    int areaXCurrent_ = 11;
    int areaYCurrent_ = 0;
};
