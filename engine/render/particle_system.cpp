/*
 * Simulates short-lived particles and draws them as dots, squares or streaks. Update advances the
 * cycle's clock, emits what has fallen due, then moves and expires the particles, whether or not
 * the system is still playing. Play resets the clock and the fraction of a particle still owed,
 * which Update carries from frame to frame.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    particles_.clear();
    playing_ = false;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // Update takes only bursts later than the clock's previous value, so those at time 0 have to
    // be fired here.
    for (const Burst& burst : bursts)
        if (burst.time <= 0) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = transform().position();
    const glm::vec3 up = transform().up();
    const float baseAngle = std::atan2(up.y, up.x);
    const float spread = spreadDegrees * std::numbers::pi_v<float> / 180.0f;
    // At maxParticles the rest of the request is dropped, not put off.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle = baseAngle + (Draw01() - 0.5f) * spread;
        const glm::vec3 direction{std::cos(angle), std::sin(angle), 0};
        // The square root spreads births evenly over the area: a draw of 0.25 gives half the
        // radius, and that inner part holds a quarter of the area.
        const float offset = shapeRadius * std::sqrt(Draw01());
        particles_.push_back({origin + direction * offset, direction * Between(startSpeed), 0, Between(startLifetime),
                              Between(startSize), Color::Lerp(startColor, startColorAlt, Draw01())});
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (playing_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        // Open at the start and closed at the end, so a burst on a frame boundary fires once.
        for (const Burst& burst : bursts)
            if (burst.time > before && burst.time <= cycleTime_) Emit(burst.count);
        // The fraction is kept for later frames: at 10 a second and 0.25 s a frame, 2.5 emits 2,
        // then 0.5 + 2.5 emits 3.
        rateCarry_ += rateOverTime * dt;
        const int due = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(due);
        Emit(due);
        if (cycleTime_ >= duration) {
            if (looping) {
                // The overshoot is kept, so cycles do not drift: 1.25 s into a 1 s cycle becomes
                // 0.25. Bursts up to that point fire now, as the next Update starts after them.
                // The lower bound keeps fmod from a zero divisor.
                cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
                for (const Burst& burst : bursts)
                    if (burst.time <= cycleTime_) Emit(burst.count);
            } else {
                playing_ = false;
            }
        }
    }
    const glm::vec3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(RenderContext& context) {
    if (!context.camera) return;
    const float ppu = context.camera->pixelsPerUnit();
    for (const Particle& p : particles_) {
        const float life = std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f);
        Color c = Shade(p.color);
        c.a *= life;
        const glm::vec2 at = glm::vec2(context.camera->WorldToScreenPoint(p.position));
        // Shrinks to 40% of the size, never below one pixel: size 0.2 at 100 pixels a unit and
        // half its life left gives 0.2 * 0.7 * 100 * 0.5 = 7.
        const float radius = std::max(1.0f, p.size * (0.4f + 0.6f * life) * ppu * 0.5f);
        // The contours below are 2 units across, so scaling by the radius gives the wanted size.
        Affine2 map(1);
        map[0] = glm::vec3(radius, 0, 0);
        map[1] = glm::vec3(0, radius, 0);
        map[2] = glm::vec3(at, 1);
        switch (look) {
            case Look::Circle:
                DrawContour(context.list, EllipseContour({2, 2}, 12), map, ShapeStyle{c});
                break;
            case Look::Square:
                DrawContour(context.list, RoundedRectContour({2, 2}, 0, 1), map, ShapeStyle{c});
                break;
            case Look::Spark: {
                // The tail reaches back 0.04 s of travel: 20 pixels at 5 units a second and 100
                // pixels a unit.
                const glm::vec2 tail = at - glm::vec2(p.velocity) * ppu * 0.04f;
                const glm::vec2 line[2] = {tail, at};
                context.list.AddPolyline(line, radius, c, false);
                break;
            }
        }
    }
}

}  // namespace engine
