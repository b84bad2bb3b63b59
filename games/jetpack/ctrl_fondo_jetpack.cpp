/*
 * Scrolls each layer by moving its root object, then enables or disables its shapes by where their
 * extents land on the lane. The extents are measured once, in layer coordinates, so later checks
 * only add the layer's x. This relies on shapes keeping their place and size within their layer
 * after that.
 */
#include "games/jetpack/ctrl_fondo_jetpack.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/shape_renderer.hpp"

namespace duo {

namespace {

constexpr float kMargen = 2;  // lane units beyond a shape's edge its smoothed fringe may reach

// The extent along x of `forma` in the frame of `capa`, the layer it belongs to.
void Extension(const engine::Transform& capa, const engine::ShapeRenderer& forma, float& desde, float& hasta) {
    const engine::Transform& t = forma.transform();
    float mitad = forma.size.x / 2, centro = forma.offset.x;
    // A polygon's width comes from its points, not from its size: points from -1 to 3 give a half
    // width of 2 and shift the centre by 1.
    if (forma.shape == engine::ShapeKind::Polygon && !forma.points.empty()) {
        const auto [menor, mayor] = std::minmax_element(forma.points.begin(), forma.points.end(),
                                                        [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        mitad = (mayor->x - menor->x) / 2;
        centro += (mayor->x + menor->x) / 2;
    }
    const float x = capa.InverseTransformPoint(t.TransformPoint(glm::vec3(centro, 0, 0))).x;
    const float extra = std::max(forma.outlineWidth, 0.0f) / 2 + kMargen;
    desde = x - mitad - extra;
    hasta = x + mitad + extra;
}

}  // namespace

void Ctrl_FondoJetpack::Start() { ApagarFueraDeVista(); }

void Ctrl_FondoJetpack::Avanzar(float distancia) {
    for (const Capa& capa : capas) {
        engine::GameObject* objeto = capa.objeto.get();
        // Written as a negation so that NaN is refused along with zero and negative periods, for
        // which the wrap has no meaning.
        if (!objeto || !(capa.periodo > 0)) continue;
        glm::vec3 at = objeto->transform().localPosition();
        // fmod keeps the sign of its first argument, so x ends above -periodo and at most 0. With
        // a period of 10, -9 moved left by 3 gives -12 and wraps to -2; a move to the right that
        // ends at 2 becomes -8.
        at.x = std::fmod(at.x - distancia * capa.factor, capa.periodo);
        if (at.x > 0) at.x -= capa.periodo;
        objeto->transform().SetLocalPosition(at);
    }
    ApagarFueraDeVista();
}

void Ctrl_FondoJetpack::ApagarFueraDeVista() {
    if (!(medioAnchoVisto > 0)) return;
    // Measures on the first use, and again only if the number of layers changes.
    if (piezas_.size() != capas.size()) {
        piezas_.assign(capas.size(), {});
        for (std::size_t i = 0; i < capas.size(); ++i) {
            engine::GameObject* objeto = capas[i].objeto.get();
            if (!objeto) continue;
            for (engine::ShapeRenderer* forma : objeto->GetComponentsInChildren<engine::ShapeRenderer>(true)) {
                Pieza& pieza = piezas_[i].emplace_back(Pieza{*forma, 0, 0});
                Extension(objeto->transform(), *forma, pieza.desde, pieza.hasta);
            }
        }
    }
    for (std::size_t i = 0; i < capas.size(); ++i) {
        const engine::GameObject* objeto = capas[i].objeto.get();
        if (!objeto) continue;
        // Adding x turns layer extents into lane ones. With x at -3 and a half width of 5, a shape
        // from 7 to 9 reaches 4 to 6 and stays on; one from 9 to 10 starts at 6 and goes off.
        const float x = objeto->transform().localPosition().x;
        for (const Pieza& pieza : piezas_[i])
            if (engine::ShapeRenderer* forma = pieza.forma.get())
                forma->SetEnabled(pieza.hasta + x > -medioAnchoVisto && pieza.desde + x < medioAnchoVisto);
    }
}

}  // namespace duo
