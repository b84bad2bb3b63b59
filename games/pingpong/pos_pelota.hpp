#pragma once
// posPelota: the four places of the table where the ball is, or is flying to. Seen from above with the
// bottom player at the screen's bottom edge: "Izq" is the screen's left, "Der" its right, for both ends,
// so that a cross-court stroke (0 <-> 3, 1 <-> 2) is a diagonal of the table on screen.
#include <cstdint>

namespace duo {

enum class posPelota : std::int32_t { arribaIzq = 0, arribaDer = 1, abajoIzq = 2, abajoDer = 3 };

inline constexpr int kNumPosPelota = 4;

inline int Indice(posPelota pos) { return static_cast<int>(pos); }
// The top player's end (player 1's: positions 0 and 1).
inline bool EsArriba(posPelota pos) { return pos == posPelota::arribaIzq || pos == posPelota::arribaDer; }
inline bool EsIzquierda(posPelota pos) { return pos == posPelota::arribaIzq || pos == posPelota::abajoIzq; }

// Where a stroke from `desde` lands: "cruzada" crosses the table diagonally, "recta" goes straight across.
inline posPelota Destino(posPelota desde, bool cruzada) {
    const bool arriba = EsArriba(desde);
    const bool izquierda = EsIzquierda(desde) != cruzada;
    if (arriba) return izquierda ? posPelota::abajoIzq : posPelota::abajoDer;
    return izquierda ? posPelota::arribaIzq : posPelota::arribaDer;
}

}  // namespace duo
