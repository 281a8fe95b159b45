/*
 * Describes particle effects as plain settings and puts them into the scene. Each preset function
 * returns a new `ParticleSettings` by value, which a caller may alter before passing it to
 * `AddEffect` or to a `ParticleSystem` directly. The presets set no sorting layer; `AddEffect`
 * does that on the system it creates.
 */
#include "scenes/theme/Effects.h"

#include "engine/scene/Object.h"
#include "scenes/theme/Style.h"

namespace Effects {

namespace {

// How long a burst emits, not how long it is seen: the particles live on for their own lifetime,
// so confetti can stay for 0.1 + 2.4 = 2.5 seconds.
constexpr float BurstSeconds = 0.1f;

}  // namespace

ParticleSettings Sparkles() {
    return {.sprites = {Sprite::Named("fx/sparkle"), Sprite::Named("fx/star")},
            .duration = BurstSeconds,
            .burst = 14,
            .spawnRadius = 0.25f,
            .lifetime = {0.5f, 0.9f},
            .speed = {2, 4.5f},
            .drag = 3.5f,
            .size = {0.22f, 0.46f},
            .spin = {-180, 180},
            .sizeOverLife = {0.3f, 1, 0.9f, 0.3f}};
}

ParticleSettings Confetti() {
    return {.sprites = {Sprite::Named("fx/confetti")},
            .colors = {Palette::Red, Palette::Gold, Palette::Sky, Palette::Leaf, Palette::Cream},
            .duration = BurstSeconds,
            .burst = 70,
            .spawnRadius = 0.4f,
            .lifetime = {1.5f, 2.4f},
            .speed = {5, 14},
            .spread = 150,
            .gravity = 7,
            .drag = 2,
            .size = {0.2f, 0.36f},
            .rotation = {0, 360},
            .spin = {-540, 540}};
}

// The spawn box is three times as wide as it is high, which keeps the cloud low. The alpha ends at
// 0, so that the puffs fade out while they are still growing.
ParticleSettings Dust() {
    return {.sprites = {Sprite::Named("fx/puff")},
            .duration = BurstSeconds,
            .burst = 10,
            .spawnBox = {1.2f, 0.4f},
            .lifetime = {0.45f, 0.75f},
            .speed = {0.8f, 2},
            .spread = 200,
            .drag = 3,
            .size = {0.5f, 0.9f},
            .rotation = {-30, 30},
            .sizeOverLife = {0.4f, 1, 1.15f},
            .alphaOverLife = {1, 0.9f, 0}};
}

// The lifetimes fit the throw. A bit thrown straight up at 4.5 under gravity 11 is back at its
// starting height after 2 x 4.5 / 11, about 0.82 seconds, and one thrown at 2.5 after about 0.45.
ParticleSettings Debris(std::string_view sprite) {
    return {.sprites = {Sprite::Named(sprite)},
            .duration = BurstSeconds,
            .burst = 9,
            .spawnRadius = 0.25f,
            .lifetime = {0.55f, 0.85f},
            .speed = {2.5f, 4.5f},
            .spread = 110,
            .gravity = 11,
            .size = {0.2f, 0.34f},
            .rotation = {0, 360},
            .spin = {-360, 360}};
}

// At 4 a second, each living 0.6 to 1 second, about three glints are seen at a time. Their size
// starts and ends at 0, so none pops in or out.
ParticleSettings Glitter() {
    return {.sprites = {Sprite::Named("fx/sparkle")},
            .looping = true,
            .rate = 4,
            .spawnRadius = 0.7f,
            .lifetime = {0.6f, 1},
            .speed = {0.1f, 0.3f},
            .spread = 40,
            .size = {0.2f, 0.38f},
            .spin = {-60, 60},
            .sizeOverLife = {0, 1, 0}};
}

}  // namespace Effects

ParticleSystem& AddEffect(Object& parent, std::string name, Vec2 at, ParticleSettings settings) {
    ParticleSystem& effect = parent.AddChild(std::move(name), at).Add<ParticleSystem>(std::move(settings));
    // For use over the UI, change the layer on the system that is returned.
    effect.sortingLayer = SortingLayer::Foreground;
    effect.Owner().SetActive(false);
    return effect;
}
