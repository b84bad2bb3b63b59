/*
 * Thin builders over the shared shape and child helpers that return a reference to the new
 * component, so the caller can go on adjusting it. Shapes take their sorting order from the
 * caller, while particle layers and flames use fixed orders from the look constants.
 */
#include "games/jetpack/jetpack_shapes.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/jetpack/jetpack_look.hpp"
#include "match/table_parts.hpp"

namespace duo::jetpack {

engine::ShapeRenderer& Poligono(engine::Transform& parent, const std::string& name, std::vector<glm::vec2> points,
                                engine::Color color, int order) {
    engine::ShapeRenderer& shape =
        AddShape(parent, name, glm::vec2(0, 0), engine::ShapeKind::Polygon, {1, 1}, color, order);
    // The list arrives by value and is moved in, so a temporary passed by the caller is not
    // copied.
    shape.points = std::move(points);
    return shape;
}

engine::ShapeRenderer& Caja(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                            engine::Color color, int order, float corner) {
    engine::ShapeRenderer& shape = AddShape(parent, name, at, engine::ShapeKind::RoundedRect, size, color, order);
    shape.cornerRadius = corner;
    return shape;
}

std::function<void(const float&)> Alfa(engine::ShapeRenderer& shape, float escala) {
    // The setter may outlive the shape, so it keeps a Ref it can test; a plain reference would
    // dangle.
    engine::Ref<engine::ShapeRenderer> ref(shape);
    return [ref, escala](const float& a) {
        if (!ref) return;
        // Replaces the opacity instead of multiplying the current one, so repeated calls don't
        // build up: with `escala` 0.5, a value of 0.8 gives 0.4 each time.
        ref->color.a = a * escala;
        // Wholly clear, it shows nothing yet costs its every pixel: off until it shows again.
        const bool borde = ref->outlineWidth > 0 && ref->outlineColor.a > 0;
        // A visible outline or gradient top keeps the shape on even at value 0, since this setter
        // leaves their opacity alone. It also switches on a shape that other code had disabled.
        ref->SetEnabled(ref->color.a > 0 || borde || (ref->gradient && ref->gradientTop.a > 0));
    };
}

engine::ParticleSystem& CapaParticulas(engine::Transform& raiz, const std::string& nombre) {
    auto& ps = MakeChild(raiz, nombre).AddComponent<engine::ParticleSystem>();
    ps.sortingOrder = look::kOrdenEfecto;
    return ps;
}

engine::ParticleSystem& Chorro(engine::Transform& parent, glm::vec2 at, float angulo, float ritmo, glm::vec2 tam,
                               glm::vec2 velocidad) {
    engine::GameObject& tobera = MakeChild(parent, "Llama", at);
    tobera.transform().SetLocalEulerAngles({0, 0, angulo});
    auto& llama = tobera.AddComponent<engine::ParticleSystem>();
    llama.looping = true;
    // With no bursts left, the flame comes only from the steady rate below.
    llama.bursts.clear();
    llama.rateOverTime = ritmo;
    llama.spreadDegrees = 18;
    llama.startLifetime = {0.12f, 0.26f};
    llama.startSpeed = velocidad;
    llama.startSize = tam;
    llama.startColor = look::kLlama;
    llama.startColorAlt = look::kLlamaAlt;
    llama.sortingOrder = look::kOrdenLlama;
    return llama;
}

}  // namespace duo::jetpack
