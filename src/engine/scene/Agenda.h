/// What objects and components have asked of the frame: calls to come and destruction. They write it, and the `World`
/// works through it.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/base/Service.h"

class Component;
class Object;

struct Agenda : Service<Agenda> {
    /// The calls that recur.
    enum Phase { PhysicsStep, Update, AfterFrame, PhaseCount };

    std::vector<Handle<Component>> unstarted;
    std::array<std::vector<Handle<Component>>, PhaseCount> phases;
    /// The lists that may hold a component that has left them since they were last pruned: one that stopped being live
    /// or wanting the call. The others need no pass of their own.
    std::bitset<PhaseCount> leaving;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<Handle<Object>> doomedObjects;
    /// Where objects without a parent go.
    Handle<Object> activeScene;
};
