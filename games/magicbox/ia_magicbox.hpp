#pragma once
// IA_MagicBox: the computer on board 1 against a single human. It does nothing until the board calls
// Iniciar (1 s after the match has begun); then it plays one move of its plan (MagicBoxSolver) per turn
// (TurnosCpu), each turn after a random pause of 0.3 s to 1.5 s of scaled time of play. Once all nine
// cells are placed its turns do nothing.
//
// The shortest pause equals a move's 0.3 s, so a turn can come in the very frame the last move ends,
// before that move has finished: such a turn passes, for a move refused by a sliding board would put the
// plan out of step with the board.
//
// Developer key, in debug builds only: I plays a turn at once.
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

    engine::Ref<Ctrl_MatrizMagic> ctrlMatriz;
    MagicBoxSolver plan;  // holds the target (mCentral) and every field of the plan

    void Iniciar(Ctrl_MatrizMagic& matriz, const MagicGrid<engine::Ref<Ctrl_Cuadrado>>& centro);
    void MovimientoIA();

protected:
    void Update() override;
};

}  // namespace duo
