/*
 * Keeps a body shuttling between two points by setting its velocity at the start and again at or
 * past either end. Update measures how far along the line from goBot the body is and compares that
 * with the line's length.
 */
#include "games/camels/ctrl_bumper_camellos.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "match/match_controller.hpp"

namespace duo {

void Ctrl_BumperCamellos::Start() {
    dirV = engine::Random::Range(1, 100) <= 50 ? 1 : -1;
    Mover();
}

bool Ctrl_BumperCamellos::Eje(glm::vec2& eje, float& largo) const {
    if (!goTop || !goBot) return false;
    const glm::vec2 desde(goBot->transform().position());
    const glm::vec2 hasta(goTop->transform().position());
    largo = glm::length(hasta - desde);
    // Coinciding points give no direction, and dividing by their distance would spoil the
    // velocity.
    if (largo <= 0) return false;
    eje = (hasta - desde) / largo;
    return true;
}

void Ctrl_BumperCamellos::Mover() {
    glm::vec2 eje;
    float largo = 0;
    if (body && Eje(eje, largo)) body->SetVelocity(eje * velMov * static_cast<float>(dirV));
}

void Ctrl_BumperCamellos::Update() {
    if (!body) return;
    if (game && game->terminado()) {
        body->SetVelocity({0, 0});
        return;
    }
    glm::vec2 eje;
    float largo = 0;
    if (!Eje(eje, largo)) return;
    // With the points 3 units apart, 3.02 sets dirV to -1. The direction is set, not flipped, so a
    // body still past the end next frame keeps heading back.
    const float recorrido = glm::dot(body->position() - glm::vec2(goBot->transform().position()), eje);
    if (recorrido >= largo) {
        dirV = -1;
        Mover();
    } else if (recorrido <= 0) {
        dirV = 1;
        Mover();
    }
}

}  // namespace duo
