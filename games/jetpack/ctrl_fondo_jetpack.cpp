#include "games/jetpack/ctrl_fondo_jetpack.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace duo {

void Ctrl_FondoJetpack::Avanzar(float distancia) {
    for (const Capa& capa : capas) {
        engine::GameObject* objeto = capa.objeto.get();
        if (!objeto || !(capa.periodo > 0)) continue;
        glm::vec3 at = objeto->transform().localPosition();
        at.x = std::fmod(at.x - distancia * capa.factor, capa.periodo);
        if (at.x > 0) at.x -= capa.periodo;
        objeto->transform().SetLocalPosition(at);
    }
}

}  // namespace duo
