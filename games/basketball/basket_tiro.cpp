/*
 * The search builds a grid of launch velocities and rates each by sampling its flight with the
 * same position formula the preview uses. These functions keep no state, so a result depends on
 * the arguments alone. Positions, velocities and the signed gravity scale must share one frame.
 */
#include "games/basketball/basket_tiro.hpp"

#include <algorithm>
#include <cmath>

namespace duo::basket {

glm::vec3 PlotTrajectoryAtTime(glm::vec3 start, glm::vec3 velocity, float t, float escalaGravedad) {
    // With t = 1 and scale 1 the drop is 9.81 * 1.02 / 2 = 5.00 units, against 4.91 for the smooth
    // curve. A negative scale makes the drop negative, so the ball rises.
    const float caida = kGravedad * escalaGravedad * t * (t + kPasoFisica) / 2;
    return {start.x + velocity.x * t, start.y + velocity.y * t - caida, start.z + velocity.z * t};
}

float ValorarTiro(glm::vec2 inicio, glm::vec2 objetivo, glm::vec2 velocidad, float escalaGravedad) {
    // Distances are never negative, so -1 can mark that no point has counted yet.
    float mejor = -1;
    for (int k = kPrimerPunto; k <= kUltimoPunto; ++k) {
        const float t = kPasoFisica * static_cast<float>(k);
        // The speed along y the ball reached this point with, as the physics steps it.
        const float vy = velocidad.y - kGravedad * escalaGravedad * t;
        // Only a ball that comes down at least as steeply as it moves across drops through the hoop.
        if (vy * escalaGravedad >= 0 || std::abs(vy) < std::abs(velocidad.x)) continue;
        const glm::vec2 punto(PlotTrajectoryAtTime({inicio, 0}, {velocidad, 0}, t, escalaGravedad));
        const float distancia = glm::distance(punto, objetivo);
        if (mejor < 0 || distancia < mejor) mejor = distancia;
    }
    return mejor < 0 ? kSinValor : 100 - mejor;
}

TiroElegido BuscarTiro(glm::vec2 inicio, glm::vec2 objetivo, float escalaGravedad, float pasoX, float pasoY) {
    const glm::vec2 d = objetivo - inicio;
    const float contraGravedad = escalaGravedad >= 0 ? 1.0f : -1.0f;
    const float sy = contraGravedad * std::max(std::abs(d.x), std::abs(d.y));
    TiroElegido elegido{d, kSinValor};
    for (int i = 0; i < kPasosBusqueda; ++i)
        for (int j = 0; j < kPasosBusqueda; ++j) {
            // For d = (2, 3) and steps of 0.2, i = 5 and j = 2 give (2 * 1.4, 3 + 3 * 0.2 * 5) =
            // (2.8, 6).
            const glm::vec2 v{d.x * (1 + pasoX * static_cast<float>(j)), d.y + sy * pasoY * static_cast<float>(i)};
            const float valor = ValorarTiro(inicio, objetivo, v, escalaGravedad);
            // The strict comparison leaves d itself as the throw when no candidate has a usable
            // point.
            if (valor > elegido.valoracion) elegido = {v, valor};
        }
    return elegido;
}

}  // namespace duo::basket
