/// The rescue game's pins, and the door that some of them lock.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

/// Slides away when it is pressed, once, and then sets off whatever it is tied to.
class MNG2_Key : public Component {
public:
    static constexpr float SlideSeconds = 0.5f;

    /// Where it slides to, in its parent's frame.
    Vec2 doMove;
    /// It has been pulled.
    bool enable = false;
    /// The locks and ropes that go with it.
    std::vector<Handle<Object>> khoas;
    /// Gets the action `nameFunction`, with `fieldFuntion` as its argument unless that is 0.
    Handle<Object> eventsNe;
    std::string nameFunction;
    float fieldFuntion = 0;
    Handle<Object> tutorial;
    /// The slide begins.
    Signal<> pulled;

    void PointerDown() override;

private:
    void FinishSlide();
};

/// Rises once all its pins are pulled. A level has one at most.
class MNG2_Cua : public Component {
public:
    static inline Handle<MNG2_Cua> instance;

    /// One that is gone has been pulled.
    std::vector<Handle<MNG2_Key>> keys;

    void MoCua();

private:
    void Created() override { instance = this; }

    bool isOpen_ = false;
};
