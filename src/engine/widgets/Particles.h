// A node that throws out small sprites: splinters, sparkles, confetti.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace glintfall {

struct Sprite;

struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// Each particle takes one of these, and one of the colours if there are any.
    std::vector<const Sprite*> sprites;
    std::vector<Color> colors;
    /// Particles at the start, and then each second for `duration` seconds (for ever if it loops).
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool autoplay = false;

    Range life = {1, 1};
    Range speed;
    Range direction = {0, 360};
    Range size = {24, 24};
    /// Degrees a second. A particle that spins also starts at any angle.
    Range spin;
    /// Downward, in units a second squared.
    float gravity = 0;
    /// The size at the end of a particle's life, relative to its start.
    float endScale = 1;
    /// The shares of its life over which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.4f;
};

/// Particles start anywhere in the node's rectangle and move with the node.
class Particles : public Node {
public:
    explicit Particles(Scene& scene);

    ParticleSettings& Settings() { return _settings; }

    /// These two also reach the emitters among the node's children.
    void Play();
    void Stop();
    /// Whether it emits, or any particle still flies.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age;
    };

    void Start();
    void Emit();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;  // the part of a particle that the rate has not yet paid out
    bool _emitting = false;
};

}  // namespace glintfall
