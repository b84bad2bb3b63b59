/*
 * Deals one random target pattern to both of its views, gives the two boards the same start,
 * launches the computer's play after a pause and closes the match. The target lives in the tiles
 * themselves: the boards' completion test and the computer's plan both read it from matrizCentro.
 * A board that matches it calls GanaJugador, which gives the point, ends the match and opens the
 * end window.
 */
#include "games/magicbox/ctrl_game_magic.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "games/magicbox/magicbox_pools.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {

void Ctrl_GameMagic::Preparar() {
    if (engine::GameObject* centro = goMatrizCentro.get())
        matrizCentro = CuadradosDe(centro->transform(), matrizCentro.numColumnas(), matrizCentro.numFilas());
    // The tiles must be collected first, since the draw is written into them and a cell without a
    // tile is skipped.
    AleatorizarMatrizCentral();
    if (matrizP1 && matrizP2) matrizP1->CopiarMatriz(*matrizP2);
}

void Ctrl_GameMagic::AleatorizarMatrizCentral() {
    const MagicGrid<int> valores = Sortear(BolsaObjetivo(), matrizCentro.numColumnas(), matrizCentro.numFilas());
    // Stays 0 x 0 when there is no second view, so Contiene refuses each cell and only
    // matrizCentro is filled.
    MagicGrid<engine::Ref<Ctrl_Cuadrado>> vistaP1;
    if (engine::GameObject* copia = goMatrizCentroP1.get())
        vistaP1 = CuadradosDe(copia->transform(), matrizCentro.numColumnas(), matrizCentro.numFilas());
    for (int x = 0; x < matrizCentro.numColumnas(); ++x)
        for (int y = 0; y < matrizCentro.numFilas(); ++y) {
            if (Ctrl_Cuadrado* tile = matrizCentro(x, y).get()) tile->SetValor(valores(x, y));
            if (vistaP1.Contiene(x, y))
                if (Ctrl_Cuadrado* tile = vistaP1(x, y).get()) tile->SetValor(valores(x, y));
        }
}

void Ctrl_GameMagic::IniciarJuego() {
    if (solo()) StartCoroutine(EsperarIA());
}

engine::Co Ctrl_GameMagic::EsperarIA() {
    co_await engine::WaitForSeconds(kEsperaIA);
    if (Ctrl_MatrizMagic* cpu = matrizP1.get()) cpu->IniciarIA();
}

nlohmann::json Ctrl_GameMagic::DumpSection() const {
    nlohmann::json section = MatchController::DumpSection();
    const auto filas = [](int numColumnas, int numFilas, const auto& valor) {
        nlohmann::json rows = nlohmann::json::array();
        // Rows form the outer array, so a cell reads as [y][x]: column 2 of the top row is [0][2].
        for (int y = 0; y < numFilas; ++y) {
            nlohmann::json row = nlohmann::json::array();
            for (int x = 0; x < numColumnas; ++x) row.push_back(valor(x, y));
            rows.push_back(row);
        }
        return rows;
    };
    for (const auto& [name, board] : {std::pair{"boardTop", matrizP1.get()}, std::pair{"boardBottom", matrizP2.get()}})
        if (board)
            section[name] = filas(board->numColumnas(), board->numFilas(),
                                  [board](int x, int y) { return board->ObtValorPos(x, y); });
    section["target"] = filas(matrizCentro.numColumnas(), matrizCentro.numFilas(), [this](int x, int y) {
        return matrizCentro(x, y) ? matrizCentro(x, y)->GetValor() : -1;
    });
    return section;
}

void Ctrl_GameMagic::GanaJugador(int num) {
    // A completion reported while the match is not running is dropped before it can score or open
    // the window.
    if (!iniciado()) return;
    SetPuntos(num == 1 ? Side::Top : Side::Bottom, 1);
    Terminar();
    if (Ctrl_VentanaFinJuego* window = ventanaFin.get()) window->gameObject().SetActive(true);
}

}  // namespace duo
