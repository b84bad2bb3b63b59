/*
 * Draws the spikes as flat triangles whose four shades alone suggest height. Draw computes the
 * transform and the shades once, then walks a staggered grid and emits four triangles per spike.
 */
#include "games/sumo/pinchos_renderer.hpp"

#include <array>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/layer_key.hpp"

namespace duo {

void PinchosRenderer::Draw(engine::RenderContext& context) {
    // A step of zero would divide by zero in the counts below.
    if (!context.camera || paso <= 0) return;
    const engine::Affine2 map = context.LocalToScreen(transform().localToWorldMatrix());
    // The four faces of a pyramid, lit from the top left: one colour each, from light to dark.
    std::array<engine::Color, 4> caras;
    // The blend runs 0, 1/3, 2/3, 1, so index 0 is luz and index 3 is sombra, before Shade.
    for (int i = 0; i < 4; ++i)
        caras[static_cast<std::size_t>(i)] = Shade(engine::Color::Lerp(luz, sombra, static_cast<float>(i) / 3));
    // Both loops include their last index: 12 by 14 with a step of 0.75 gives 17 columns and 38
    // rows, since rows lie half a step apart.
    const int columnas = static_cast<int>(extension.x / paso);
    const int filas = static_cast<int>(extension.y / (paso * 0.5f));
    const float h = lado / 2;
    for (int fila = 0; fila <= filas; ++fila) {
        const float y = -extension.y / 2 + static_cast<float>(fila) * paso * 0.5f;
        const float desfase = fila % 2 == 0 ? 0 : paso / 2;  // staggered rows, as studs are set
        for (int columna = 0; columna <= columnas; ++columna) {
            const glm::vec2 c{-extension.x / 2 + desfase + static_cast<float>(columna) * paso, y};
            const glm::vec2 punta = engine::Apply(map, c);
            const glm::vec2 esquinas[4] = {
                engine::Apply(map, c + glm::vec2(-h, h)), engine::Apply(map, c + glm::vec2(h, h)),
                engine::Apply(map, c + glm::vec2(h, -h)), engine::Apply(map, c + glm::vec2(-h, -h))};
            // top, right, bottom, left faces; the top and left catch the light
            constexpr std::array<int, 4> tono{0, 2, 3, 1};
            for (int cara = 0; cara < 4; ++cara) {
                // Each face joins the tip to two neighbouring corners; the modulo closes the
                // fourth face on the first corner.
                const glm::vec2 tri[3] = {punta, esquinas[cara], esquinas[(cara + 1) % 4]};
                context.list.AddConvexPolygon(tri,
                                              caras[static_cast<std::size_t>(tono[static_cast<std::size_t>(cara)])]);
            }
        }
    }
}

// These are the fields Draw reads, so a change to one changes the key; a new field that affects
// the drawing belongs here too.
void PinchosRenderer::AddToLayerKey(engine::LayerKey& key) const {
    Renderer::AddToLayerKey(key);
    key.Add(extension);
    key.Add(paso);
    key.Add(lado);
    key.Add(luz);
    key.Add(sombra);
}

}  // namespace duo
