#pragma once
// IA_MagicBox: the computer on board 1 against a single human. It does nothing until the board calls
// Iniciar (1 s after the match has begun); then it plays one move of its plan (MagicBoxSolver) per turn,
// each turn after a random pause of 0.3 s to 1.5 s of scaled time, and waits in steps of 0.3 s while the
// match is not running. It stops once all nine cells are placed.
//
// The shortest pause equals a move's 0.3 s; a turn that lands in the very frame the previous move ends
// still finds that move finished, because each turn is a fresh timed sequence started after the move it
// made, and sequences due in the same frame resume in the order they were started.
//
// Developer key: I plays a turn at once, outside the timed turns (each press adds a further chain).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "games/magicbox/ctrl_cuadrado.hpp"
#include "games/magicbox/magic_grid.hpp"
#include "games/magicbox/magicbox_solver.hpp"

namespace duo {

class Ctrl_MatrizMagic;

class IA_MagicBox : public engine::Component {
public:
    static constexpr float kPausaMinima = 0.3f;
    static constexpr float kPausaMaxima = 1.5f;
    static constexpr float kEsperaParado = 0.3f;

    engine::Ref<Ctrl_MatrizMagic> ctrlMatriz;
    MagicBoxSolver plan;  // holds the target (mCentral) and every field of the plan

    void Iniciar(Ctrl_MatrizMagic& matriz, const MagicGrid<engine::Ref<Ctrl_Cuadrado>>& centro);
    void MovimientoIA();

protected:
    void Update() override;

private:
    engine::Co EsperarYMover();
};

}  // namespace duo
