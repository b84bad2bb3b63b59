/*
 * Plays a net's frames once for a basket: AnimCanasta raises animado, and Update moves iSprite on
 * by at most one frame per tCambio, then resets both at the last frame.
 */
#include "games/basketball/ctrl_red_basket.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"

namespace duo {

void Ctrl_RedBasket::AnimCanasta() {
    animado = true;
    iSprite = 0;  // a basket while the net still swings starts it again
}

void Ctrl_RedBasket::MostrarCuadro(int indice) {
    if (indice < 0 || indice >= static_cast<int>(lSprites.size())) return;
    const Cuadro& cuadro = lSprites[static_cast<std::size_t>(indice)];
    // The shorter list sets the end, so strands without points in this frame keep their old shape.
    for (std::size_t i = 0; i < lineas.size() && i < cuadro.size(); ++i)
        if (engine::LineRenderer* line = lineas[i].get()) line->positions = cuadro[i];
}

void Ctrl_RedBasket::Update() {
    if (!animado || lSprites.empty() || engine::Time::time() < tUltimoFrame + tCambio) return;
    const int ultimo = static_cast<int>(lSprites.size()) - 1;
    // The limit keeps a list of one frame at index 0, where the run ends at once.
    iSprite = std::min(iSprite + 1, ultimo);
    MostrarCuadro(iSprite);
    tUltimoFrame = engine::Time::time();
    if (iSprite == ultimo) {
        iSprite = 0;
        animado = false;
    }
}

}  // namespace duo
