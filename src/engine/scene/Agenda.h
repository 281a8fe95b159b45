/// What objects and components have asked of the frame: calls to come and destruction. They write it, and the `World`
/// works through it.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Service.h"

class Component;
class Object;

struct Agenda : Service<Agenda> {
    /// The calls that recur.
    enum Phase { PhysicsStep, Update, AfterFrame, PhaseCount };

    std::vector<Handle<Component>> unstarted;
    std::array<std::vector<Handle<Component>>, PhaseCount> phases;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<Handle<Object>> doomedObjects;
    /// Where objects without a parent go.
    Handle<Object> activeScene;
};
