/// Emits small sprites from its object and moves them. Once emitted they live in the world, whatever the object does,
/// unless they are told to follow it.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Lengths are in world units, times in seconds and angles in degrees.
struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    /// Each particle takes one sprite, and one colour if there are any.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;

    bool playOnEnable = true;
    /// How long one round of emission lasts.
    float duration = 1;
    bool looping = false;
    /// Particles at the start of each round, and particles a second during it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;
    /// Whether the particles move with the object once emitted, as a sign of its state does when it is carried.
    bool followsObject = false;

    /// Particles start anywhere in a box of this size around the object, and up to the radius further.
    Vec2 spawnBox;
    float spawnRadius = 0;
    Range lifetime{1};
    Range speed{1};
    /// They leave within a fan `spread` wide around `direction`, which does not turn with the object.
    float direction = 90;
    float spread = 360;
    /// Downward acceleration; a negative one lifts.
    float gravity = 0;
    /// The rate, per second, at which speed dies away.
    float drag = 0;

    /// Of the sprite's longer side.
    Range size{0.3f};
    Range rotation;
    Range spin;
    /// Factors spaced evenly from birth to death; none means 1 throughout.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
};

struct Particle {
    Sprite sprite;
    Color color;
    /// In the world, or from the object when the particles follow it.
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float lifetime = 0;
    /// Setting it to 0 ends the particle.
    float remainingLifetime = 0;
};

class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    /// The emission is over and the last particle has died.
    Signal<> stopped;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

    /// Starts a round of emission in the next frame's step, so the object can still be placed. Live particles stay.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop() { isEmitting_ = false; }
    void Clear() { particles_.clear(); }
    /// Adds particles at once, besides the emission.
    void Emit(int count);
    /// From `Play` until `stopped`. Disabling the system ends it silently.
    bool IsPlaying() const { return isPlaying_; }
    std::vector<Particle>& Particles() { return particles_; }

    void Draw(Painter& painter) override;

private:
    Box MeasureBounds() const override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;
    void Move(float seconds);
    void RunEmission(float seconds);
    Particle NewParticle() const;
    Vec2 WorldPosition(const Particle& particle) const;

    std::vector<Particle> particles_;
    float roundTime_ = 0;
    float owed_ = 0;  // The fraction of a particle that the rate has earned.
    bool isBurstDue_ = false;
    bool isEmitting_ = false;
    bool isPlaying_ = false;
};
