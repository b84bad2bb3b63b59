/*
 * Builds the table as one parent object with rounded rectangles under it, from the board up to the
 * centre dashes, then adds the turn's glow as a separate child. The two halves mirror each other
 * about y = 0, the top one in kColorP1 and the bottom one in kColorP2. The caller gets references
 * to the parent, the centre marker and the glow's animator, which stay usable only as long as
 * those scene objects exist.
 */
#include "games/slaps/slaps_table.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/slaps/slaps_clips.hpp"
#include "games/slaps/slaps_look.hpp"
#include "match/table_parts.hpp"

namespace duo::slaps {
namespace {

using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

constexpr vec2 kTamMesa{10.4f, 18.8f};

// A half's glow: the player's colour strongest at their own edge, clear at the centre line.
ShapeRenderer& Resplandor(engine::Transform& mesa, const std::string& nombre, bool arriba) {
    const Color color = arriba ? kColorP1 : kColorP2;
    // The base colour serves as the lower end of the gradient and gradientTop as the upper one, so
    // the two alphas swap between halves: the top half runs from 0 up to 0.22, the bottom half
    // from 0.22 up to 0. At 9.1 high and centred on 4.7, a half spans y 0.15 to 9.25, which leaves
    // 0.15 to the centre line and 0.15 to the board's edge at 9.4.
    ShapeRenderer& luz = AddShape(mesa, nombre, vec3(0, arriba ? 4.7f : -4.7f, 0.3f), ShapeKind::RoundedRect,
                                  {kTamMesa.x - 0.3f, 9.1f}, color.WithAlpha(arriba ? 0 : 0.22f), kOrdenMarcas);
    luz.cornerRadius = 0.4f;
    luz.gradient = true;
    luz.gradientTop = color.WithAlpha(arriba ? 0.22f : 0);
    return luz;
}

}  // namespace

Mesa ConstruirMesa(engine::Scene& scene) {
    engine::GameObject& mesa = scene.CreateObject("Mesa");
    engine::Transform& t = mesa.transform();
    ShapeRenderer& tablero = AddShape(t, "Tablero", vec3(0, 0, 0.5f), ShapeKind::RoundedRect, kTamMesa, kMesa, kOrdenMesa);
    tablero.cornerRadius = 0.5f;
    tablero.outlineWidth = 0.14f;
    tablero.outlineColor = kMesaBorde;
    // Nine lines run from y -8.4 to 8.4 in steps of 2.1. The shift cycles through -0.3, 0 and 0.3
    // and the width alternates between 8.6 and 8.1, so neighbours do not line up; the farthest end
    // reaches x 4.6, inside the board's 5.2.
    for (int i = 0; i < 9; ++i) {
        const float y = -8.4f + 2.1f * static_cast<float>(i);
        AddShape(t, "Veta_" + std::to_string(i), vec3(0.3f * static_cast<float>(i % 3 - 1), y, 0.45f),
                 ShapeKind::RoundedRect, {8.6f - 0.5f * static_cast<float>(i % 2), 0.07f}, kMesaVeta, kOrdenMesa)
            .cornerRadius = 0.03f;
    }
    // Board, lines and halves share kOrdenMesa, so their z steps down from 0.5 through 0.45 to 0.4
    // to keep them at distinct depths.
    for (bool arriba : {true, false}) {
        const Color color = arriba ? kColorP1 : kColorP2;
        AddShape(t, arriba ? "MitadArriba" : "MitadAbajo", vec3(0, arriba ? 4.7f : -4.7f, 0.4f), ShapeKind::RoundedRect,
                 {kTamMesa.x - 0.3f, 9.1f}, color.WithAlpha(0.05f), kOrdenMesa)
            .cornerRadius = 0.4f;
        // The print of the hand's resting place, where a slap lands.
        ShapeRenderer& huella = AddShape(t, arriba ? "HuellaArriba" : "HuellaAbajo",
                                         vec3(0, arriba ? kCasa - 0.6f : 0.6f - kCasa, 0.35f), ShapeKind::RoundedRect,
                                         kEscalaMano * glm::vec2(kAnchoPalma + 0.8f, kAltoPalma + 1.15f),
                                         color.WithAlpha(0.05f), kOrdenMarcas);
        huella.cornerRadius = 0.9f;
        huella.outlineWidth = 0.06f;
        huella.outlineColor = color.WithAlpha(0.35f);
    }

    engine::GameObject& centro = MakeChild(t, "Centro", vec3(0));
    // Eleven dashes 0.56 wide, set 0.92 apart, leave gaps of 0.36. Their centres run from -4.6 to
    // 4.6, so the row is centred on the board and ends at x 4.88.
    for (int i = 0; i < 11; ++i)
        AddShape(centro.transform(), "Trazo_" + std::to_string(i), vec3(-4.6f + 0.92f * static_cast<float>(i), 0, 0.3f),
                 ShapeKind::RoundedRect, {0.56f, 0.09f}, kLinea, kOrdenMarcas)
            .cornerRadius = 0.045f;

    // All of the table but the turn's glow never changes: drawn once into a layer, then copied.
    engine::MarkStaticLayer(mesa);

    engine::GameObject& luces = MakeChild(t, "ResplandorTurno");
    ShapeRenderer& arriba = Resplandor(luces.transform(), "Arriba", true);
    ShapeRenderer& abajo = Resplandor(luces.transform(), "Abajo", false);
    AnimarResplandorTurno(luces, arriba, abajo);
    // The result holds a reference to the animator, so one must already be on this object;
    // AnimarResplandorTurno therefore has to run first.
    return {mesa, centro, *luces.GetComponent<engine::Animator>()};
}

}  // namespace duo::slaps
