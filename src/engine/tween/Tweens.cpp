/*
 * Owns the tweens in one list, which the factory functions add to and Advance walks, giving each
 * running tween its time and then removing those that are over. More specific factories wrap a
 * getter and setter and end in Start. A tween that belongs to a sequence stays in this list, so
 * Kill and Complete can still find it by target or id, but its sequence gives it time.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

Tween& Tweens::Start(const Tracked& target, float duration, Tween::Prepare prepare) {
    // Each tween has its own allocation, so the returned reference stays valid when the vector
    // grows.
    return *Get().tweens_.emplace_back(std::make_unique<Tween>(target, duration, std::move(prepare)));
}

Sequence& Tweens::StartSequence(const Tracked& target) {
    return static_cast<Sequence&>(*Get().tweens_.emplace_back(std::make_unique<Sequence>(target)));
}

Tween& Tweens::Delay(const Tracked& target, float seconds, Action then) {
    return Start(target, seconds, {}).OnComplete(std::move(then));
}

Tween& Tweens::Value(const Tracked& target, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

namespace {

// The lambdas hold the object by reference; that relies on it also being the target, since a tween
// stops running when its target is gone.
template <class T>
Tween& Property(Object& object, T (Object::*get)() const, void (Object::*set)(T), T end, float duration) {
    return Tweens::To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, end,
        duration);
}

}  // namespace

Tween& Tweens::Move(Object& object, Vec2 worldPosition, float duration) {
    return Property(object, &Object::Position, &Object::SetPosition, worldPosition, duration);
}

Tween& Tweens::MoveLocal(Object& object, Vec2 localPosition, float duration) {
    return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, duration);
}

Tween& Tweens::Scale(Object& object, Vec2 scale, float duration) {
    return Property<Vec2>(object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

Tween& Tweens::Rotate(Object& object, float localDegrees, float duration) {
    return Property(object, &Object::LocalRotation, &Object::SetLocalRotation, localDegrees, duration);
}

Tween& Tweens::Shake(Object& object, float duration, float strength, int vibrations, float randomness) {
    // 10 vibrations over 0.5 s make 5 jolts. The minimum of 2 also keeps a very short shake from
    // dividing by zero below.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrations) * duration));
    std::vector<Vec2> offsets{Vec2{}};
    float heading = Random::Cosmetic().Float(0, 360);
    // Counts down to 0 inclusive, so the last offset has no length and the shake ends at rest.
    // With 5 jolts there are 7 points and 6 legs.
    for (int left = jolts; left >= 0; --left) {
        offsets.push_back(Direction(heading) * (strength * static_cast<float>(left) / static_cast<float>(jolts)));
        heading += 180 + Random::Cosmetic().Float(-randomness, randomness);
    }
    const auto prepare = [&object, offsets]() -> Tween::Apply {
        return [&object, offsets, rest = object.LocalPosition()](float share) {
            const float along = Clamp01(share) * static_cast<float>(offsets.size() - 1);
            // At share 1, `along` equals the index of the last point; the cap keeps `leg + 1`
            // inside the list.
            const std::size_t leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
            object.SetLocalPosition(rest + Lerp(offsets[leg], offsets[leg + 1], along - static_cast<float>(leg)));
        };
    };
    return Start(object, duration, prepare).SetEase(Ease::Linear);
}

// The call through a member pointer is still virtual, so a sequence takes its remaining steps with
// it.
void Tweens::Kill(const Tracked& targetOrId) { ForEachOf(targetOrId, &Tween::Kill); }

void Tweens::Complete(const Tracked& targetOrId) { ForEachOf(targetOrId, &Tween::Complete); }

void Tweens::ForEachOf(const Tracked& targetOrId, void (Tween::*call)()) {
    const auto& tweens = Get().tweens_;
    // The count is fixed beforehand, so tweens started by completion callbacks are left alone.
    // Indexing survives the vector growing meanwhile.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        Tween& tween = *tweens[index];
        if (tween.target_ == &targetOrId || tween.id_ == &targetOrId) (tween.*call)();
    }
}

// A tween that a callback starts begins in the same pass, at its start, so that a chain shows no idle frame.
void Tweens::Advance() {
    const std::size_t older = tweens_.size();
    for (std::size_t index = 0; index < tweens_.size(); ++index) {
        Tween& tween = *tweens_[index];
        if (tween.isInSequence_ || !tween.IsRunning()) continue;
        try {
            tween.Advance(index >= older ? 0 : tween.isUnscaled_ ? Time::RealDelta() : Time::Delta());
        } catch (const std::exception& error) {
            // An error ends just the tween that threw; the rest still get their time this frame.
            Log::Error("in a tween: {}", error.what());
            tween.Kill();
        }
    }
    // Destroying a sequence kills its remaining steps, which lie in this same vector. Emptying
    // slots first and erasing them afterwards keeps the elements from shifting while that happens.
    // A step killed after its slot was passed goes in the next call.
    for (auto& tween : tweens_) {
        if (!tween->IsRunning()) tween.reset();
    }
    std::erase(tweens_, nullptr);
}
