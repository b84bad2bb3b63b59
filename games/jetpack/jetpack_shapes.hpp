#pragma once
// The drawing helpers the lanes, the pilots and the lane objects share: shapes in lane units, a setter
// for a shape's opacity that animation tracks drive, and particle layers for effects and flames.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"

namespace engine {
class ParticleSystem;
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace duo::jetpack {

engine::ShapeRenderer& Poligono(engine::Transform& parent, const std::string& name, std::vector<glm::vec2> points,
                                engine::Color color, int order);
engine::ShapeRenderer& Caja(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                            engine::Color color, int order, float corner = 0);
// Sets the shape's opacity to the value times `escala`, switching it off while it is wholly clear;
// harmless once the shape is gone.
std::function<void(const float&)> Alfa(engine::ShapeRenderer& shape, float escala = 1);
// One layer of an effect: particles on a child of `raiz`, drawn over the lane objects and the characters.
engine::ParticleSystem& CapaParticulas(engine::Transform& raiz, const std::string& nombre);
// A flame blowing from `at` towards `angulo` degrees (0: the parent's up), pale yellow to orange, with
// particles of `tam` world units (the emitter plays on its own unless told otherwise).
engine::ParticleSystem& Chorro(engine::Transform& parent, glm::vec2 at, float angulo, float ritmo, glm::vec2 tam,
                               glm::vec2 velocidad);

}  // namespace duo::jetpack
