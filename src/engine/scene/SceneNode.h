/// As much of an `Object` as the life of its components depends on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Handle.h"

class SceneNode : public Tracked {
public:
    /// The names from the scene down, joined by "/".
    virtual std::string Path() const = 0;
    /// This object and all above it are switched on.
    bool IsActiveInScene() const { return isActiveInScene_; }

    /// Moves on with every change to a watched node: its place, its parent or its order among its siblings, the life
    /// of one of its components, or what `NoteChange` is told. An answer drawn from watched nodes, such as what lies
    /// under the pointer, may be kept for as long as this stays the same.
    static std::uint64_t WatchedChanges() { return watchedChanges_; }
    /// From now on, changes to this node count in `WatchedChanges`.
    void Watch() { isWatched_ = true; }
    /// For a change that the node does not see itself, such as one of a component's own settings.
    void NoteChange() const {
        if (isWatched_) ++watchedChanges_;
    }

protected:
    bool isActiveInScene_ = false;

private:
    static inline std::uint64_t watchedChanges_ = 0;
    bool isWatched_ = false;
};
