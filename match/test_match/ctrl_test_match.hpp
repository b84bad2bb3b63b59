#pragma once
// "Scenes/TestMatch": a developer scene that runs the whole match lifecycle with the least game possible:
// each side has a button that scores a point, and the first side to 3 wins. Against the computer, the top
// side scores on its own now and then. It stands in the id of a game that has no scene of its own
// (DotsBoxes), so its tutorial flag touches no real game.
#include "frame/game_record.hpp"
#include "match/match_controller.hpp"

namespace duo {

class Ctrl_TestMatch : public MatchController {
public:
    static constexpr int kPuntosParaGanar = 3;

    void Punto(Side side);

    Juego juego() const override { return Juego::DotsBoxes; }

protected:
    void Preparar() override;
};

const GameRecord& TestMatchRecord();

}  // namespace duo
