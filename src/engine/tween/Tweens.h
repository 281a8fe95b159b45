/// Makes tweens, runs them and finds them again by their target.
#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/tween/Tween.h"

class Object;

class Tweens : public Service<Tweens> {
public:
    static Tween& Start(const Tracked& target, float duration, Tween::Prepare prepare);
    static Sequence& StartSequence(const Tracked& target);
    /// A tween that only waits: a pause in a sequence, or a delayed call that `Kill` can find.
    static Tween& Delay(const Tracked& target, float seconds, Action then = {});

    /// From what `get()` answers when the tween begins, to `end`.
    template <class T, class Getter, class Setter>
    static Tween& To(const Tracked& target, Getter get, Setter set, T end, float duration) {
        return Start(target, duration, [get, set, end]() -> Tween::Apply {
            return [set, end, start = T(get())](float share) { set(share == 1 ? end : Lerp(start, end, share)); };
        });
    }

    /// Tweens a field of the target: `Tweens::Field(*sprite, sprite->color, Color::White(), 0.2f)`.
    template <class T>
    static Tween& Field(const Tracked& target, T& field, std::type_identity_t<T> end, float duration) {
        return To(
            target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
    }

    static Tween& Value(const Tracked& target, float from, float to, float duration, std::function<void(float)> set);

    // The target of these is the object.
    static Tween& Move(Object& object, Vec2 worldPosition, float duration);
    static Tween& MoveLocal(Object& object, Vec2 localPosition, float duration);
    static Tween& Scale(Object& object, Vec2 scale, float duration);
    static Tween& Rotate(Object& object, float localDegrees, float duration);
    /// Jolts the object `vibrations` times a second, less and less, and leaves it where it was. Each jolt goes against
    /// the one before, give or take `randomness` degrees.
    static Tween& Shake(Object& object, float duration, float strength, int vibrations = 10, float randomness = 90);

    /// Every tween with this target or id.
    static void Kill(const Tracked& targetOrId);
    static void Complete(const Tracked& targetOrId);

    void Advance();

private:
    static void ForEachOf(const Tracked& targetOrId, void (Tween::*call)());

    std::vector<std::unique_ptr<Tween>> tweens_;
};
