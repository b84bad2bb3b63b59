/*
 * Keeps a board's layout as the values held by its tiles, and changes it one move at a time. Taps
 * and swipes both end in IntercambiasPosiciones, which refuses the move or starts it; the
 * coroutine EsperarYCambiar then finishes it by writing the two values and running ComprobarFin.
 * Between the two, moviendo is set and the tiles still report the old layout.
 */
#include "games/magicbox/ctrl_matriz_magic.hpp"

#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"
#include "games/magicbox/ctrl_game_magic.hpp"
#include "games/magicbox/ia_magicbox.hpp"
#include "games/magicbox/magicbox_pools.hpp"

namespace duo {

void Ctrl_MatrizMagic::Awake() {
    // CuadradosDe collects the children that exist, so the cubes have to be made before it runs.
    if (es3D) IniciarMatriz3D();
    controladoCPU = numJugador == 1 && ctrlGame && ctrlGame->solo();
    if (engine::GameObject* padre = goMatriz.get())
        matrizCuadrados = CuadradosDe(padre->transform(), numColumnas(), numFilas());
    engine::Ref<Ctrl_MatrizMagic> self(*this);
    for (int x = 0; x < numColumnas(); ++x)
        for (int y = 0; y < numFilas(); ++y)
            if (Ctrl_Cuadrado* tile = matrizCuadrados(x, y).get()) tile->matriz = self;
    AleatorizarMatriz();
}

void Ctrl_MatrizMagic::IniciarMatriz3D() {
    engine::GameObject* padre = goMatriz.get();
    if (!padre || !pfCubo3D) return;
    // Columns run inside rows because CuadradosDe numbers children row by row: on 5 columns, r = 1
    // and c = 2 make child 7, which becomes cell (2, 1).
    for (int r = 0; r < numFilas(); ++r)
        for (int c = 0; c < numColumnas(); ++c) {
            engine::GameObject& cubo = pfCubo3D->Instantiate(&padre->transform());
            // The offset of 2 * kPasoCubo centres five cells: c from 0 to 4 gives x from -256 to
            // 256, and r from 0 to 4 gives y from 256 down to -256.
            cubo.transform().SetLocalPosition({kPasoCubo * static_cast<float>(c) - 2 * kPasoCubo,
                                               2 * kPasoCubo - kPasoCubo * static_cast<float>(r), 0});
        }
}

void Ctrl_MatrizMagic::AleatorizarMatriz() {
    const MagicGrid<int> valores = Sortear(BolsaTablero(), numColumnas(), numFilas());
    for (int x = 0; x < numColumnas(); ++x)
        for (int y = 0; y < numFilas(); ++y) SetValorPos(x, y, valores(x, y));
}

void Ctrl_MatrizMagic::CopiarMatriz(const Ctrl_MatrizMagic& matrizCopiar) {
    for (int x = 0; x < numColumnas(); ++x)
        for (int y = 0; y < numFilas(); ++y) SetValorPos(x, y, matrizCopiar.ObtValorPos(x, y));
}

int Ctrl_MatrizMagic::ObtValorPos(int posX, int posY) const {
    if (!matrizCuadrados.Contiene(posX, posY)) return -1;
    const Ctrl_Cuadrado* tile = matrizCuadrados(posX, posY).get();
    return tile ? tile->GetValor() : -1;
}

void Ctrl_MatrizMagic::SetValorPos(int posX, int posY, int valor) {
    if (Ctrl_Cuadrado* tile = matrizCuadrados(posX, posY).get()) tile->SetValor(valor);
}

void Ctrl_MatrizMagic::ClickCuadrado(int posX, int posY) {
    const glm::ivec2 vecinos[4] = {{posX - 1, posY}, {posX + 1, posY}, {posX, posY + 1}, {posX, posY - 1}};
    // A neighbour outside the board answers -1, not 0, so edge cells need no test of their own.
    for (const glm::ivec2 vecino : vecinos)
        if (PosicionVacia(vecino.x, vecino.y)) {
            IntercambiasPosiciones(posX, posY, vecino.x, vecino.y);
            return;
        }
}

void Ctrl_MatrizMagic::Swipe(int movX, int movY) {
    const glm::ivec2 origen = OrigenSwipe(*this, {movX, movY});
    if (origen.x < 0) return;
    // The tile moves against mov: with the hole at (2, 2), Swipe(1, 0) takes the tile at (3, 2)
    // and slides it left.
    IntercambiasPosiciones(origen.x, origen.y, origen.x - movX, origen.y - movY);
}

void Ctrl_MatrizMagic::IntercambiasPosiciones(int posX1, int posY1, int posX2, int posY2) {
    if (!ctrlGame || !ctrlGame->iniciado() || moviendo) return;
    moviendo = true;
    // valor1 is what cell 1 will hold after the move, so it is read from cell 2, and the other way
    // round.
    const int valor1 = ObtValorPos(posX2, posY2);
    const int valor2 = ObtValorPos(posX1, posY1);
    const char* trigger = posX2 - posX1 == 1    ? "right"
                          : posX2 - posX1 == -1 ? "left"
                          : posY2 - posY1 == -1 ? "top"
                          : posY2 - posY1 == 1  ? "bot"
                                                : "reset";
    if (Ctrl_Cuadrado* tile = matrizCuadrados(posX1, posY1).get()) tile->Animar(trigger);
    StartCoroutine(EsperarYCambiar(posX1, posY1, posX2, posY2, valor1, valor2));
}

engine::Co Ctrl_MatrizMagic::EsperarYCambiar(int posX1, int posY1, int posX2, int posY2, int valor1, int valor2) {
    if (AudioManager::Instance && ctrlGame)
        AudioManager::Instance->PlaySound(ctrlGame->audioMov, kVolumenMovimiento, true);
    co_await engine::WaitForSeconds(kDuracionMovimiento);
    // The values change in the same step as the reset, so the cube goes back to its own cell just
    // as its colour passes to the neighbour.
    SetValorPos(posX1, posY1, valor1);
    SetValorPos(posX2, posY2, valor2);
    for (const glm::ivec2 celda : {glm::ivec2(posX1, posY1), glm::ivec2(posX2, posY2)})
        if (Ctrl_Cuadrado* tile = matrizCuadrados(celda).get()) tile->Animar("reset");
    moviendo = false;
    ComprobarFin();
}

void Ctrl_MatrizMagic::ComprobarFin() {
    if (!ctrlGame) return;
    const MagicGrid<engine::Ref<Ctrl_Cuadrado>>& objetivo = ctrlGame->matrizCentro;
    for (int x = 0; x < objetivo.numColumnas(); ++x)
        for (int y = 0; y < objetivo.numFilas(); ++y) {
            // The target is compared one cell in from the border: its (0, 0) with board cell (1,
            // 1), its (2, 2) with (3, 3). A missing target tile means no win.
            const Ctrl_Cuadrado* celda = objetivo(x, y).get();
            if (!celda || ObtValorPos(x + 1, y + 1) != celda->GetValor()) return;
        }
    ctrlGame->GanaJugador(numJugador);
}

void Ctrl_MatrizMagic::IniciarIA() {
    iaMagicBox = GetComponent<IA_MagicBox>();
    if (IA_MagicBox* ia = iaMagicBox.get(); ia && ctrlGame) ia->Iniciar(*this, ctrlGame->matrizCentro);
}

}  // namespace duo
