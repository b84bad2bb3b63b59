/*
 * Finds the hole and the tile a swipe would move, and applies swipes to a board of plain values.
 */
#include "games/magicbox/magic_board.hpp"

#include <utility>

namespace duo {

glm::ivec2 PosicionHueco(const MagicBoard& board) {
    for (int x = 0; x < board.numColumnas(); ++x)
        for (int y = 0; y < board.numFilas(); ++y)
            if (board.ObtValorPos(x, y) == 0) return {x, y};
    return {-1, -1};
}

glm::ivec2 OrigenSwipe(const MagicBoard& board, glm::ivec2 mov) {
    const glm::ivec2 hueco = PosicionHueco(board);
    const glm::ivec2 origen = hueco + mov;
    // The hole is tested as well: without one, (-1, -1) plus a mov of (1, 1) would name the real
    // cell (0, 0).
    if (hueco.x < 0 || board.ObtValorPos(origen.x, origen.y) == -1) return {-1, -1};
    return origen;
}

void ValueBoard::Swipe(int movX, int movY) {
    const glm::ivec2 origen = OrigenSwipe(*this, {movX, movY});
    if (origen.x < 0) return;
    std::swap(valores_(origen), valores_(origen - glm::ivec2(movX, movY)));
    ++numMovimientos_;
}

}  // namespace duo
