/*
 * Collects the object's position late in every frame into a short queue and copies that queue to a
 * line renderer, tinted by collisions with flippers.
 */
#include "games/pinball/ctrl_pinball_estela.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collision_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "frame/palette.hpp"
#include "games/pinball/ctrl_pinball_barra.hpp"

namespace duo {

void Ctrl_PinballEstela::OnEnable() {
    puntos.clear();
    color = engine::Color::White();
}

void Ctrl_PinballEstela::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (const auto* barra = collision.gameObject().GetComponent<Ctrl_PinballBarra>())
        color = barra->posArriba ? palette::kTop : palette::kBottom;
}

void Ctrl_PinballEstela::LateUpdate() {
    const glm::vec3 aqui = transform().position();
    // Tested before the new position goes in, so a jump leaves a queue of one point and no streak
    // across the table.
    if (!puntos.empty() && glm::length(aqui - puntos.back()) > kSalto) puntos.clear();
    puntos.push_back(aqui);
    while (puntos.size() > kPuntos) puntos.pop_front();
    engine::LineRenderer* line = linea.get();
    if (!line) return;
    line->positions.assign(puntos.begin(), puntos.end());
    // The oldest position comes first, so the line's start is the transparent tail.
    line->startColor = color.WithAlpha(0);
    line->endColor = color.WithAlpha(0.55f);
}

}  // namespace duo
