#include "games/turtlerace/ctrl_recorte_tortugas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/shape_renderer.hpp"

namespace duo {

namespace {

// Room for the antialiased edge and for a group that another component moves after this one has looked.
constexpr float kHolgura = 20;

float MitadAncho(const engine::ShapeRenderer& forma) {
    if (forma.shape != engine::ShapeKind::Polygon) return forma.size.x / 2;
    float mitad = 0;
    for (const glm::vec2& p : forma.points) mitad = std::max(mitad, std::abs(p.x));
    return mitad;
}

}  // namespace

// The pieces are the group's children, each placed by its own local position.
void Ctrl_RecorteTortugas::Start() {
    for (engine::ShapeRenderer* forma : gameObject().GetComponentsInChildren<engine::ShapeRenderer>(true)) {
        const engine::Transform& t = forma->transform();
        const float escala = std::abs(t.localScale().x);
        piezas_.push_back({forma, t.localPosition().x + forma->offset.x * escala, MitadAncho(*forma) * escala});
    }
    LateUpdate();
}

void Ctrl_RecorteTortugas::LateUpdate() {
    const float desplazado = transform().localPosition().x;
    for (const Pieza& pieza : piezas_) {
        if (!pieza.forma) continue;
        const bool vista = std::abs(desplazado + pieza.x) - pieza.mitadAncho <= mitadVista + kHolgura;
        if (pieza.forma->enabled() != vista) pieza.forma->SetEnabled(vista);
    }
}

}  // namespace duo
