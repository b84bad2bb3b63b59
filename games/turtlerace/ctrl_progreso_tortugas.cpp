/*
 * Slides both tokens of a strip each frame to match their turtles' progress, and does nothing
 * without a race.
 */
#include "games/turtlerace/ctrl_progreso_tortugas.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "games/turtlerace/ctrl_game_tortugas.hpp"

namespace duo {

void Ctrl_ProgresoTortugas::LateUpdate() {
    const Ctrl_GameTortugas* carrera = game.get();
    if (!carrera) return;
    const auto colocar = [this](const engine::Ref<engine::Image>& ficha, float progreso) {
        if (!ficha) return;
        engine::Transform& t = ficha->transform();
        glm::vec3 at = t.localPosition();
        // Centred on the strip: with ancho 700, progress 0 gives -350 and 1 gives 350; y and z
        // stay.
        at.x = ancho * (progreso - 0.5f);
        t.SetLocalPosition(at);
    };
    colocar(imgRival, carrera->Progreso(3 - iLado));
    colocar(imgPropia, carrera->Progreso(iLado));
}

}  // namespace duo
