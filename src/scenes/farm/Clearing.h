/// The animation of a tool at work on something, until it goes: for obstacles and for trees that are felled.
#pragma once

#include <string_view>

class Animator;
struct Placeable;

/// Call it once the pictures have been added: they are what shakes and falls. `tool` is the product's name. The
/// animator is on the root, disabled, and has the two states that `GarbageController` names.
Animator& AddClearing(const Placeable& placeable, std::string_view tool);
