/*
 * Moves lane objects leftwards while play runs and gives them shared placing and explosion steps.
 * Update stops for a pause, the end of play or a derived class's Detenido, leaving the object
 * where it is.
 */
#include "games/jetpack/ctrl_objeto_carril_jetpack.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"

namespace duo {

Ctrl_GameJetpack* Ctrl_ObjetoCarrilJetpack::Juego() { return Ctrl_GameJetpack::Instance; }

bool Ctrl_ObjetoCarrilJetpack::EnJuego() {
    const Ctrl_GameJetpack* game = Juego();
    return game && game->iniciado();
}

float Ctrl_ObjetoCarrilJetpack::AlturaAleatoria() const {
    // Bounds are rounded to whole units first: -280 and 280 give -280 to 279. Equal or reversed
    // bounds give the rounded minY.
    const int desde = static_cast<int>(std::lround(minY)), hasta = static_cast<int>(std::lround(maxY));
    return static_cast<float>(hasta > desde ? engine::Random::Range(desde, hasta) : desde);
}

void Ctrl_ObjetoCarrilJetpack::Colocar(float y) { transform().SetLocalPosition({xInicio, y, 0}); }

void Ctrl_ObjetoCarrilJetpack::Estallar(engine::GameObject* imagen, engine::GameObject* explosion,
                                        engine::Collider2D* forma, Ctrl_JetpackUsuario& personaje) {
    if (imagen) imagen->SetActive(false);
    if (explosion) explosion->SetActive(true);
    if (forma) forma->SetEnabled(false);
    // Removal is delayed so that the explosion can be seen.
    engine::Destroy(gameObject(), kVidaExplosion);
    personaje.QuitarPuntos();
}

void Ctrl_ObjetoCarrilJetpack::Update() {
    if (!EnJuego() || Detenido()) return;
    glm::vec3 at = transform().localPosition();
    at.x -= fVel * engine::Time::deltaTime();
    transform().SetLocalPosition(at);
    // From 1000 to -1800 is 2800 units, so at fVel 400 an object lasts about 7 seconds of play.
    if (at.x < xFin) engine::Destroy(gameObject());
}

}  // namespace duo
