#include "games/magicbox/ia_magicbox.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "games/magicbox/ctrl_game_magic.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"

namespace duo {

void IA_MagicBox::Iniciar(Ctrl_MatrizMagic& matriz, const MagicGrid<engine::Ref<Ctrl_Cuadrado>>& centro) {
    ctrlMatriz = matriz;
    // The target never changes once the match has begun, so its values are read once.
    MagicGrid<int> mCentral(centro.numColumnas(), centro.numFilas());
    for (int x = 0; x < centro.numColumnas(); ++x)
        for (int y = 0; y < centro.numFilas(); ++y) mCentral(x, y) = centro(x, y) ? centro(x, y)->GetValor() : -1;
    plan.Iniciar(matriz, std::move(mCentral));
    StartCoroutine(EsperarYMover());
}

void IA_MagicBox::MovimientoIA() {
    if (!ctrlMatriz) return;
    if (plan.MovimientoIA()) StartCoroutine(EsperarYMover());
}

engine::Co IA_MagicBox::EsperarYMover() {
    co_await engine::WaitForSeconds(engine::Random::Range(kPausaMinima, kPausaMaxima));
    while (!ctrlMatriz || !ctrlMatriz->ctrlGame || !ctrlMatriz->ctrlGame->iniciado())
        co_await engine::WaitForSeconds(kEsperaParado);
    MovimientoIA();
}

void IA_MagicBox::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::I)) MovimientoIA();
}

}  // namespace duo
