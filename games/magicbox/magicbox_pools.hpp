#pragma once
// The tile pools and the draw that lays them out. A board holds one hole and four tiles of each of the six
// colours; the target draws its nine tiles from four of each colour (no hole), so every target can be
// built from the 24 tiles of a board.
#include <vector>

#include "games/magicbox/magic_grid.hpp"

namespace duo {

inline constexpr int kNumColores = 6;
inline constexpr int kFichasPorColor = 4;

// 0, then four each of 1 to 6.
std::vector<int> BolsaTablero();
// Four each of 1 to 6.
std::vector<int> BolsaObjetivo();

// For x from 0 and, within it, y from 0: a random entry of what is left of the pool (Random::Range over
// [0, size)), taken out of it. The pool must hold at least numColumnas x numFilas values.
MagicGrid<int> Sortear(std::vector<int> bolsa, int numColumnas, int numFilas);

}  // namespace duo
