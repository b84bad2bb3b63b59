#pragma once
// Ctrl_ObjetoCarrilJetpack: what the mines, the missiles and the coin formations share. Each is a copy of
// a template in its lane, placed by the lane's own units: it comes in at x = xInicio, and while play runs
// (and it is not stopped, as a missile that blew up is) it moves left by fVel lane units a second. Once
// past xFin it has left its lane and is removed. Nothing moves it by physics: its shapes have no body and
// follow its transform.
//
// The lane objects read the match through Ctrl_GameJetpack::Instance, which reads null once the
// controller has gone (nothing then moves).
#include "engine/core/component.hpp"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace duo {

class Ctrl_GameJetpack;
class Ctrl_JetpackUsuario;

class Ctrl_ObjetoCarrilJetpack : public engine::Component {
public:
    static constexpr float kVidaExplosion = 2;

    float fVel = 1;
    float minY = -280;
    float maxY = 280;
    float xInicio = 1000;
    float xFin = -1800;

protected:
    static Ctrl_GameJetpack* Juego();
    static bool EnJuego();
    // A height drawn from [minY, maxY), in whole lane units.
    float AlturaAleatoria() const;
    void Colocar(float y);
    virtual bool Detenido() const { return false; }
    // A mine or a missile that a character touched blows up: its drawing gives way to its explosion, its
    // shape goes (nothing meets it again), it is removed kVidaExplosion seconds later, and the character
    // loses its points.
    void Estallar(engine::GameObject* imagen, engine::GameObject* explosion, engine::Collider2D* forma,
                  Ctrl_JetpackUsuario& personaje);

    void Update() override;
};

}  // namespace duo
