/*
 * Hands the board and a copy of the target's values to the plan, then starts a coroutine that
 * calls MovimientoIA for the computer's turns.
 */
#include "games/magicbox/ia_magicbox.hpp"

#include <utility>

#include "engine/input/input.hpp"
#include "games/magicbox/ctrl_game_magic.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "match/cpu_turns.hpp"

namespace duo {

void IA_MagicBox::Iniciar(Ctrl_MatrizMagic& matriz, const MagicGrid<engine::Ref<Ctrl_Cuadrado>>& centro) {
    ctrlMatriz = matriz;
    // The target never changes once the match has begun, so its values are read once.
    MagicGrid<int> mCentral(centro.numColumnas(), centro.numFilas());
    for (int x = 0; x < centro.numColumnas(); ++x)
        for (int y = 0; y < centro.numFilas(); ++y) mCentral(x, y) = centro(x, y) ? centro(x, y)->GetValor() : -1;
    plan.Iniciar(matriz, std::move(mCentral));
    StartCoroutine(TurnosCpu(matriz.ctrlGame, kPausaMinima, kPausaMaxima, [this] { MovimientoIA(); }));
}

void IA_MagicBox::MovimientoIA() {
    // Until Iniciar has run there is no board here, so the developer key does nothing before then,
    // and it waits for a sliding tile like any other turn.
    if (!ctrlMatriz || ctrlMatriz->moviendo) return;
    plan.MovimientoIA();
}

void IA_MagicBox::Update() {
#ifndef NDEBUG
    if (engine::Input::GetKeyDown(engine::KeyCode::I)) MovimientoIA();
#endif
}

}  // namespace duo
