/*
 * Paints one camel in profile from flat shapes laid back to front, so the painting order decides
 * what stays visible where they overlap.
 */
#include "games/camels/camels_art.hpp"

#include "games/camels/camels_look.hpp"

namespace duo::camellos {

void PintarCamello(engine::SpritePainter& p, glm::vec2 centro, float escala, engine::Color manta) {
    // Points go through `en` and sizes through `tam`; radii are plain floats, so each one must be
    // multiplied by `escala` by hand or it would stay fixed while the rest grows.
    const auto en = [&](float x, float y) { return centro + escala * glm::vec2(x, y); };
    const auto tam = [&](float w, float h) { return escala * glm::vec2(w, h); };
    const engine::Color piel = look::kCamello, oscura = look::kCamelloOscuro;
    // The two inner legs take the darker tone. Legs come first so that the body covers their tops.
    for (const float x : {-0.22f, -0.14f, 0.12f, 0.2f})
        p.Rect(en(x, -0.2f), tam(0.055f, 0.3f), x == -0.14f || x == 0.12f ? oscura : piel, 0.025f * escala);
    const glm::vec2 cuello[4] = {en(0.22f, -0.02f), en(0.33f, -0.06f), en(0.42f, 0.2f), en(0.32f, 0.24f)};
    p.Polygon(cuello, piel);
    p.Ellipse(en(0, -0.02f), tam(0.6f, 0.28f), piel);
    p.Circle(en(-0.11f, 0.08f), 0.12f * escala, piel);
    p.Circle(en(0.09f, 0.07f), 0.1f * escala, piel);
    p.Rect(en(-0.01f, 0.02f), tam(0.26f, 0.14f), manta, 0.04f * escala);
    p.Ellipse(en(0.42f, 0.26f), tam(0.24f, 0.13f), piel);
    p.Ellipse(en(0.5f, 0.24f), tam(0.09f, 0.09f), look::kCamelloClaro);
    p.Ellipse(en(0.35f, 0.33f), tam(0.05f, 0.08f), oscura);
    p.Circle(en(0.43f, 0.28f), 0.022f * escala, look::kOjo);
}

}  // namespace duo::camellos
