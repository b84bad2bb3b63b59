#pragma once
// Ctrl_CPUBasket: the computer's shooter on the top court in Solo. For each new ball it waits tEspera
// seconds, picks a throw by rating 900 launch velocities against the aim point goObj (BuscarTiro), and
// then aims as a person drags: the aimed velocity grows along the chosen direction by vMovFuerza units a
// second every second, the preview line following it, and the ball is thrown the frame the aimed speed
// reaches the chosen one (so a throw at 9 units a second comes 2 s after the wait). Aiming stands still
// while play is stopped and ends with the match; the computer's throw makes no throw sound.
//
// Choices, and why:
// - Aim noise: the chosen velocity is moved by up to `ruido` of its speed (a uniform draw in a disc), so
//   the computer misses now and then and a good player can beat it. With none it scores almost every
//   throw.
// - A chosen velocity of (almost) no speed cannot give a direction to aim along: the ball is thrown at
//   once with it, rather than aiming forever.
// - The search steps are scene values (pasoX, pasoY; a fifth of the distance by default): the court sets
//   the steps its hoop needs.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_CampoBasket;

class Ctrl_CPUBasket : public engine::Component {
public:
    engine::Ref<Ctrl_CampoBasket> campo;
    engine::Ref<engine::GameObject> goObj;
    float vMovFuerza = 4.5f;
    float tEspera = 0.5f;
    float pasoX = 0.2f;
    float pasoY = 0.2f;
    float ruido = 0.04f;

    // Started by the court for each new ball.
    void CalculoTiro();
    float ValorarTiro(glm::vec2 vTiro) const;

    bool tirando() const { return tirando_; }
    glm::vec2 fuerzaObjetivo() const { return vFuerzaObj; }
    glm::vec2 fuerzaActual() const { return vFuerzaAct; }

protected:
    void Update() override;

private:
    engine::Co EsperarYCalcular();
    void Elegir();
    glm::vec2 Ruido(glm::vec2 v) const;

    glm::vec2 vFuerzaObj{0, 0};
    glm::vec2 vFuerzaAct{0, 0};
    glm::vec2 vDir{0, 0};
    bool tirando_ = false;
};

}  // namespace duo
