/*
 * Emits, moves and draws short-lived sprites. `Play` only sets the state; each `Update` then moves
 * the living particles, emits what the burst and the rate call for, and fires `stopped` once
 * emission is over and none are left. Positions are stored in the world or relative to the object,
 * depending on `followsObject`, and `WorldPosition` resolves them for both bounds and drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/time/Time.h"

namespace {

float Roll(ParticleSettings::Range range) { return Random::Cosmetic().Float(range.min, range.max); }

// Blends between the two nearest entries. The factors 1, 1, 1, 0 at age 5/6 give place 2.5,
// halfway between the last two, so 0.5. The clamp keeps the index in range even if a caller
// changes `remainingLifetime`, and a lifetime of 0 counts as fully aged instead of being divided
// by.
float FactorOf(const Particle& particle, const std::vector<float>& overLife) {
    if (overLife.empty()) return 1;
    const float age = particle.lifetime > 0 ? Clamp01(1 - particle.remainingLifetime / particle.lifetime) : 1;
    const float place = age * static_cast<float>(overLife.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(overLife[before], overLife[std::min(before + 1, overLife.size() - 1)], place - std::floor(place));
}

}  // namespace

void ParticleSystem::Enabled() {
    Renderer::Enabled();
    if (settings.playOnEnable) Play();
}

void ParticleSystem::Disabled() {
    Renderer::Disabled();
    particles_.clear();
    isEmitting_ = isPlaying_ = false;
}

void ParticleSystem::Play() {
    roundTime_ = owed_ = 0;
    isBurstDue_ = isEmitting_ = isPlaying_ = true;
}

void ParticleSystem::Emit(int count) {
    isPlaying_ = true;
    // Particles beyond the limit are dropped, not postponed: with 195 of 200 alive, a request for
    // 10 adds 5.
    for (count = std::min(count, settings.maxParticles - static_cast<int>(particles_.size())); count > 0; --count) {
        particles_.push_back(NewParticle());
    }
}

Particle ParticleSystem::NewParticle() const {
    Random& random = Random::Cosmetic();
    Particle particle;
    if (!settings.sprites.empty()) particle.sprite = random.Pick(settings.sprites);
    if (!settings.colors.empty()) particle.color = random.Pick(settings.colors);
    particle.position = Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})} * settings.spawnBox;
    if (!settings.followsObject) particle.position += Owner().Position();
    particle.position += random.InCircle() * settings.spawnRadius;
    // A direction of 90 with a spread of 60 gives headings from 60 to 120.
    const float heading = settings.direction + Roll({-0.5f, 0.5f}) * settings.spread;
    particle.velocity = Direction(heading) * Roll(settings.speed);
    particle.size = Roll(settings.size);
    particle.rotation = Roll(settings.rotation);
    particle.spin = Roll(settings.spin);
    particle.lifetime = particle.remainingLifetime = Roll(settings.lifetime);
    return particle;
}

void ParticleSystem::Update() {
    if (!isPlaying_) return;
    // Moving before emitting leaves new particles at their starting place, with their whole
    // lifetime, for their first frame.
    Move(Time::Delta());
    if (isEmitting_) RunEmission(Time::Delta());
    if (!isEmitting_ && particles_.empty()) {
        // Cleared before the signal, so that a listener may call `Play` again without having it
        // undone here.
        isPlaying_ = false;
        stopped();
    }
}

void ParticleSystem::Move(float seconds) {
    // An exponential makes the damping independent of the frame rate: two half steps multiply to
    // the same factor as one whole step.
    const float damping = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity - Vec2{0, settings.gravity * seconds}) * damping;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float seconds) {
    // So that a round gives exactly rate times duration, however its frames add up.
    constexpr float RoundingSlack = 1e-3f;
    if (std::exchange(isBurstDue_, false)) Emit(settings.burst);
    // The last frame of a single round earns only for the time left: at 0.95 of a duration of 1, a
    // frame of 0.1 counts as 0.05. A duration of 0 therefore gives the burst alone.
    owed_ += settings.rate * (settings.looping ? seconds : std::min(seconds, settings.duration - roundTime_));
    const float due = std::floor(owed_ + RoundingSlack);
    // When the slack has rounded up, this leaves a slightly negative remainder, so the early
    // particle is paid back rather than counted twice.
    owed_ -= due;
    Emit(static_cast<int>(due));

    roundTime_ += seconds;
    if (roundTime_ < settings.duration) return;
    // The overshoot carries into the next round, so looping does not drift.
    roundTime_ -= settings.duration;
    isBurstDue_ = isEmitting_ = settings.looping;
}

Vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return settings.followsObject ? Owner().Position() + particle.position : particle.position;
}

Box ParticleSystem::MeasureBounds() const {
    Box bounds = Box::Around(Owner().Position(), {});
    for (const Particle& particle : particles_) {
        // `size` is the longer side, so a box as wide as the diagonal of such a square holds the
        // sprite at whatever angle it has.
        const float diagonal = particle.size * FactorOf(particle, settings.sizeOverLife) * std::numbers::sqrt2_v<float>;
        bounds = bounds.Joined(Box::Around(WorldPosition(particle), Vec2{diagonal}));
    }
    return bounds;
}

void ParticleSystem::Draw(Painter& painter) {
    for (const Particle& particle : particles_) {
        // A particle ended from outside stays in the list until the next `Move`, so it is skipped
        // here.
        if (!particle.sprite || particle.remainingLifetime <= 0) continue;
        const Box frame = particle.sprite.Frame();
        const float scale =
            particle.size * FactorOf(particle, settings.sizeOverLife) / std::max(frame.Size().x, frame.Size().y);
        // The frame's centre is moved to the origin first, so the sprite turns about its middle
        // and not its pivot.
        painter.DrawSprite(
            particle.sprite,
            Affine::From(WorldPosition(particle), particle.rotation, Vec2{scale}) * Affine::From(-frame.Centre()),
            particle.color.WithAlpha(particle.color.a * FactorOf(particle, settings.alphaOverLife)));
    }
}
