/// How the tower's floors and foes talk to the hero, and the hero to the floors.
#pragma once

#include <optional>

#include "engine/base/Math.h"

class IPreviousPosition {
public:
    virtual void SetPreviousPosition(Vec2 pos) = 0;

protected:
    ~IPreviousPosition() = default;
};

class IBusy {
public:
    virtual void SetBusy(bool busy) = 0;

protected:
    ~IBusy() = default;
};

class IFloor {
public:
    /// The hero has been let go here. Answers where it stands to fight, or nothing when no foe is left.
    virtual std::optional<Vec2> TakeHero() = 0;
    /// Takes the floor out of the tower; those above it come down.
    virtual void BreakAway() = 0;

protected:
    ~IFloor() = default;
};
