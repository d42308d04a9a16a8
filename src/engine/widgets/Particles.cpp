/*
 * Runs a small particle simulation. `Start` emits the burst, `Tick` moves and removes particles
 * and then emits new ones at the set rate, and `Draw` derives fade and size from each particle's
 * age. Stopping ends emission only; particles in flight live out their lives.
 */
#include "engine/widgets/Particles.h"

#include "engine/Painter.h"
#include "engine/Scene.h"

namespace glintfall {
namespace {

// Looks at direct children only. `Play` and `Stop` recurse through each emitter found, so an
// emitter below a plain node is not reached.
void ForChildEmitters(Node& node, void (Particles::*operation)()) {
    for (Node& child : node.Children()) {
        if (auto* const emitter = dynamic_cast<Particles*>(&child)) {
            (emitter->*operation)();
        }
    }
}

/// From 0 to 1 as `progress` goes from 0 to `length`.
float Ramp(float progress, float length) {
    // A length of 0 gives 1 before any division, so no fade is applied.
    return progress >= length ? 1 : progress / length;
}

}  // namespace

Particles::Particles(Scene& scene) : Node(scene) {
    scene.AddTicker(*this);
}

void Particles::Play() {
    Start();
    ForChildEmitters(*this, &Particles::Play);
}

void Particles::Stop() {
    _emitting = false;
    ForChildEmitters(*this, &Particles::Stop);
}

void Particles::OnFirstFrame() {
    // If `Play` came before the first frame, starting again would emit a second burst. Child
    // emitters are left to their own `autoplay`.
    if (_settings.autoplay && !_emitting) {
        Start();
    }
}

void Particles::Tick() {
    const float seconds = GetScene().GetClock().DeltaTime();
    for (Particle& particle : _particles) {
        particle.velocity.y -= _settings.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Done before emitting, so what remains is younger than its life and `Draw` sees a progress
    // below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (_emitting) {
        // The fraction is carried over, which keeps the rate independent of the frame rate: 30 a
        // second over 0.05 seconds owes 1.5, so one is emitted and 0.5 waits.
        for (_owed += _settings.rate * seconds; _owed >= 1; _owed -= 1) {
            Emit();
        }
        _elapsed += seconds;
        _emitting = _settings.loop || _elapsed < _settings.duration;
    }
}

void Particles::Draw(Painter& painter) {
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        const float alpha = Ramp(progress, _settings.fadeIn) * Ramp(1 - progress, _settings.fadeOut);
        // Scaled so that the longer side is 1: a 40 by 20 sprite gives 1 by 0.5, and the
        // particle's size is thus its longer side.
        const Vec2 shape = particle.sprite->size / std::max(particle.sprite->size.x, particle.sprite->size.y);
        Painter own = painter;
        own.transform =
            painter.transform.Then({.position = particle.position, .rotation = particle.rotation});
        own.Draw(*particle.sprite,
                 Rect::Around({}, shape * particle.size * Lerp(1, _settings.endScale, progress)),
                 particle.color.WithAlpha(particle.color.a * alpha));
    }
}

void Particles::Start() {
    _emitting = true;
    _elapsed = 0;
    for (int i = 0; i < _settings.burst; ++i) {
        Emit();
    }
}

void Particles::Emit() {
    if (_settings.sprites.empty()) {
        return;
    }
    Random& random = GetScene().EffectsRandom();
    const auto draw = [&](ParticleSettings::Range range) { return random.Range(range.min, range.max); };
    const bool spins = _settings.spin.min != 0 || _settings.spin.max != 0;
    const Vec2 direction = Vec2::Direction(draw(_settings.direction));
    const Particle particle = {.sprite = random.Pick(_settings.sprites),
                               .color = _settings.colors.empty() ? Color() : random.Pick(_settings.colors),
                               .position = LocalRect().At({draw({0, 1}), draw({0, 1})}),
                               .velocity = direction * draw(_settings.speed),
                               .size = draw(_settings.size),
                               .rotation = spins ? draw({0, 360}) : 0,
                               .spin = draw(_settings.spin),
                               .life = draw(_settings.life)};
    // `Draw` divides by the life, so a particle without one is dropped. The age is not set above
    // and starts at 0.
    if (particle.life > 0) {
        _particles.push_back(particle);
    }
}

}  // namespace glintfall
