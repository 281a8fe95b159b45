/// The bot's only way to act: gestures at a person's pace, each aimed where it really reaches its object.
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

class Driver;
class GameUIManager;

/// A gesture could not be made, or did not do what it should. A player shrugs, and tries again later.
struct Miss : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The owner of every panel.
GameUIManager& Panels();
/// The first active object of that name below `parent`, or none.
Object* ActiveBelow(Object& parent, std::string_view name);
/// The place in the world at which a press is surest to reach the object; none when others hide all of it.
std::optional<Vec2> ExposedSpot(const Object& object);

class Hands {
public:
    Hands(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// The pause in which a player decides what to do next.
    void Think();
    /// Throws a `Miss` that names `what` unless `holds` comes true in a few seconds.
    void Expect(std::string_view what, const std::function<bool()>& holds);

    // ---- On the farm

    /// Pans until the place is well inside the view.
    void PanTo(Vec2 place);
    /// Pans to the object, taps it, and lets the camera come to rest.
    void Tap(const Object& object);
    /// Drags a widget to the first place and on through the others that are in view, the nearest first.
    void Carry(Object& widget, std::vector<Vec2> places);

    // ---- In panels

    /// Waits for the widget, scrolls to it if need be, and taps it.
    void Click(Object& widget);
    void Click(Component& panel, std::string_view button);
    /// Closes whatever is open, except a level-up.
    void CloseAll();
    void LetGo();

private:
    void React();
    void AwaitStillView();
    /// A drag that rests before it ends, so that nothing glides on.
    void Swipe(Vec2 from, Vec2 to);
    void Slide(Vec2 from, Vec2 to);
    /// Answers where the widget can be pressed.
    Vec2 Reach(Object& widget);
    void ScrollTo(const Object& widget);
    bool CloseOne();

    Driver& driver_;
    Random random_;
};
