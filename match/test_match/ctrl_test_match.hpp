#pragma once
// "Scenes/TestMatch": a developer scene that runs the whole match lifecycle with the least game possible:
// each side has a button that scores a point, and the first side to 3 wins. Against the computer, the top
// side scores on its own now and then. It stands in the registry slot of a game that has no scene of its
// own (DotsBoxes), so its tutorial flag touches no real game.
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_TestMatch : public MatchController {
public:
    static constexpr int kPuntosParaGanar = 3;

    engine::Ref<engine::Text> txtPuntosArriba, txtPuntosAbajo;
    engine::Ref<engine::Button> btnArriba;  // the computer's against a single human

    void Punto(bool arriba);

    Juego juego() const override { return Juego::DotsBoxes; }
    int PuntosArriba() const override { return puntosArriba_; }
    int PuntosAbajo() const override { return puntosAbajo_; }

protected:
    void Preparar() override;
    void IniciarJuego() override;

private:
    engine::Co EsperarYPuntoCpu();
    void ActualizarPuntos();
    int puntosArriba_ = 0;
    int puntosAbajo_ = 0;
};

void BuildTestMatchScene(engine::Scene& scene);

}  // namespace duo
