/*
 * Builds pools as flat lists of values and fills a grid from one by random draws without
 * replacement.
 */
#include "games/magicbox/magicbox_pools.hpp"

#include "engine/core/random.hpp"

namespace duo {

std::vector<int> BolsaObjetivo() {
    std::vector<int> bolsa;
    for (int color = 1; color <= kNumColores; ++color) bolsa.insert(bolsa.end(), kFichasPorColor, color);
    return bolsa;
}

std::vector<int> BolsaTablero() {
    std::vector<int> bolsa = BolsaObjetivo();
    // The single 0 is the hole: 1 + 6 x 4 = 25 values, exactly a 5 x 5 board.
    bolsa.insert(bolsa.begin(), 0);
    return bolsa;
}

MagicGrid<int> Sortear(std::vector<int> bolsa, int numColumnas, int numFilas) {
    MagicGrid<int> valores(numColumnas, numFilas);
    for (int x = 0; x < numColumnas; ++x)
        for (int y = 0; y < numFilas; ++y) {
            // The range shrinks with each erase below, so the index stays valid.
            const int i = engine::Random::Range(0, static_cast<int>(bolsa.size()));
            valores(x, y) = bolsa[static_cast<std::size_t>(i)];
            bolsa.erase(bolsa.begin() + i);
        }
    return valores;
}

}  // namespace duo
