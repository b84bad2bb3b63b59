#pragma once
// ParticleSystem: short-lived dots for effects (goals, hits, explosions). Particles are born at the
// object's position (within shapeRadius), fly off within `spreadDegrees` around the object's local up
// axis (360: all around) at startSpeed, fall with gravityModifier x 9.81, and fade and shrink over their
// lifetime. They live in world space and in scaled time, so a pause freezes them.
//
// Emission: `rateOverTime` particles a second while playing, and the bursts at their times of each
// cycle of `duration` seconds (repeated while looping). Enabling the system restarts it when
// playOnAwake is set, so "deactivate and at once reactivate" replays an effect. Draws use a generator
// of their own, so effects never shift the game's random draws.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.hpp"

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time;
        int count;
    };
    enum class Look { Circle, Square, Spark };

    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    float rateOverTime = 0;
    std::vector<Burst> bursts{{0, 20}};
    glm::vec2 startLifetime{0.6f, 1.0f};  // a range: drawn uniformly between the two
    glm::vec2 startSpeed{2, 4};
    glm::vec2 startSize{0.15f, 0.3f};
    Color startColor = Color::White();
    Color startColorAlt = Color::White();  // each particle takes a colour between the two
    float gravityModifier = 0;
    float shapeRadius = 0;
    float spreadDegrees = 360;
    Look look = Look::Circle;
    int maxParticles = 400;

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };
    float Draw01() { return std::uniform_real_distribution<float>(0, 1)(random_); }
    float Between(glm::vec2 range) { return range.x + (range.y - range.x) * Draw01(); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    std::minstd_rand random_{0x5eed};
};

}  // namespace engine
