/// As much of an `Object` as the life of its components depends on.
#pragma once

#include <string>

#include "engine/base/Handle.h"

class SceneNode : public Tracked {
public:
    /// The names from the scene down, joined by "/".
    virtual std::string Path() const = 0;
    /// This object and all above it are switched on.
    bool IsActiveInScene() const { return isActiveInScene_; }

protected:
    bool isActiveInScene_ = false;
};
