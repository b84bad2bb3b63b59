/*
 * Builds a row of bulbs and lights them from left to right. MakeMarcadorSumo copies the style's
 * colours into the component and fills lBombillas in position order; SetResultado then tints the
 * bulb at iAct and moves on, until Reiniciar returns both the index and the colours to the start.
 */
#include "games/sumo/ctrl_marcador_sumo.hpp"

#include "frame/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"

namespace duo {
namespace {

// The corner radius that makes a square image round. Just under half the side: at exactly half, the
// engine's rounded rectangle repeats its corner points and fills only its rim.
float Redondo(float lado) { return lado * 0.49f; }

}  // namespace

void Ctrl_MarcadorSumo::SetResultado(bool ganado) {
    if (iAct >= static_cast<int>(lBombillas.size())) {
        engine::Log::Warn("Ctrl_MarcadorSumo '", gameObject().name(), "': no bulb left for point ", iAct + 1);
        return;
    }
    // An empty reference is skipped, but the index below still advances, so encendidas keeps
    // counting points.
    if (engine::Image* bombilla = lBombillas[static_cast<std::size_t>(iAct)].get())
        bombilla->color = ganado ? colorWin : colorLose;
    iAct += 1;
}

void Ctrl_MarcadorSumo::Reiniciar() {
    iAct = 0;
    for (const auto& bombilla : lBombillas)
        if (bombilla) bombilla->color = colorInicio;
}

Ctrl_MarcadorSumo& MakeMarcadorSumo(engine::Transform& parent, const std::string& name, glm::vec2 at, int numBombillas,
                                    const EstiloMarcador& estilo) {
    engine::GameObject& node = ui::MakeNode(parent, name, at);
    auto& marcador = node.AddComponent<Ctrl_MarcadorSumo>();
    // The board keeps its own copies because SetResultado and Reiniciar need the colours after the
    // style is gone.
    marcador.colorWin = estilo.colorWin;
    marcador.colorLose = estilo.colorLose;
    marcador.colorInicio = estilo.colorInicio;
    const float paso = estilo.diametro + estilo.separacion;
    // Centres the row on the node: three bulbs of 70 with gaps of 24 give a step of 94 and
    // positions -94, 0 and 94. A single bulb sits at 0.
    const float primera = -0.5f * paso * static_cast<float>(numBombillas - 1);
    for (int i = 0; i < numBombillas; ++i) {
        const glm::vec2 sitio{primera + paso * static_cast<float>(i), 0};
        // The socket is 14 wider than the bulb, which leaves a rim of 7 all round.
        const float zocalo = estilo.diametro + 14;
        ui::MakePanel(node.transform(), "Zocalo_" + std::to_string(i), sitio, {zocalo, zocalo}, estilo.colorMarco,
                      Redondo(zocalo))
            .raycastTarget = false;
        engine::Image& bombilla =
            ui::MakePanel(node.transform(), "Bombilla_" + std::to_string(i), sitio, {estilo.diametro, estilo.diametro},
                          estilo.colorInicio, Redondo(estilo.diametro));
        bombilla.raycastTarget = false;
        // The glint of the glass, so an unlit bulb still reads as a bulb.
        const float brillo = estilo.diametro * 0.28f;
        // The glint is a child of the bulb, so its offset counts from the bulb's centre: 12.6 left
        // and 12.6 up for a diameter of 70.
        engine::Image& reflejo =
            ui::MakePanel(bombilla.transform(), "Brillo", {-estilo.diametro * 0.18f, estilo.diametro * 0.18f},
                          {brillo, brillo}, engine::Color(1, 1, 1, 0.35f), Redondo(brillo));
        reflejo.raycastTarget = false;
        marcador.lBombillas.emplace_back(bombilla);
    }
    return marcador;
}

}  // namespace duo
