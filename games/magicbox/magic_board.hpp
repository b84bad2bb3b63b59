#pragma once
// MagicBoard: a sliding-tile board as the CPU solver reads and moves it. The scene's board
// (Ctrl_MatrizMagic) is one; ValueBoard, whose moves take effect at once, lets the solver play on its own
// in tests and measurements.
//
// Values: 0 is the hole, 1 to 6 the six colours; ObtValorPos answers -1 outside the board.
#include <glm/glm.hpp>

#include "games/magicbox/magic_grid.hpp"

namespace duo {

class MagicBoard {
public:
    virtual ~MagicBoard() = default;

    virtual int numColumnas() const = 0;
    virtual int numFilas() const = 0;
    virtual int ObtValorPos(int posX, int posY) const = 0;
    // Slides the tile at the hole's position + (movX, movY) into the hole; nothing when that lies outside.
    virtual void Swipe(int movX, int movY) = 0;
};

// The hole: the first cell holding 0, scanning x from 0 and, within it, y from 0; (-1, -1) without one.
glm::ivec2 PosicionHueco(const MagicBoard& board);
// Where Swipe(mov) takes its tile from: the hole + mov, or nothing (-1, -1) when that lies outside.
glm::ivec2 OrigenSwipe(const MagicBoard& board, glm::ivec2 mov);

// A board of plain values.
class ValueBoard final : public MagicBoard {
public:
    explicit ValueBoard(MagicGrid<int> valores) : valores_(std::move(valores)) {}

    int numColumnas() const override { return valores_.numColumnas(); }
    int numFilas() const override { return valores_.numFilas(); }
    int ObtValorPos(int posX, int posY) const override {
        return valores_.Contiene(posX, posY) ? valores_(posX, posY) : -1;
    }
    void Swipe(int movX, int movY) override;

    const MagicGrid<int>& valores() const { return valores_; }
    MagicGrid<int>& valores() { return valores_; }
    // Swipes that moved a tile.
    int numMovimientos() const { return numMovimientos_; }

private:
    MagicGrid<int> valores_;
    int numMovimientos_ = 0;
};

}  // namespace duo
