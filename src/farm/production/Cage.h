/// One animal in a pen: how it looks while it is hungry, eating or ready.
#pragma once

#include <string_view>

#include "engine/render/Renderer.h"

class Rig;

class Cage : public Component {
public:
    Handle<Rig> anim;
    /// Shown for a while after a feeding.
    Handle<Object> EffectChoAn;
    /// Shown while it is hungry.
    Handle<Object> EffectSleep;

    /// Eating.
    void An();
    /// Just fed.
    void ChoAn();
    void Idle();
    /// Ready to be collected from.
    void Thuhoach() { Play("thuhoach"); }
    /// Hungry.
    void Doi();
    void ReloadOrder(SortingLayer layer, int order);

private:
    void Play(std::string_view clip);
    Routine ShowFeeding();

    Handle<Task> feeding_;
};

/// A marker without behaviour.
class Cage1 : public Component {};
