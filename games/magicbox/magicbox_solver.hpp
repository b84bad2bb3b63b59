#pragma once
// MagicBoxSolver: the CPU's plan for its board, one move per turn (IA_MagicBox adds the timed turns).
//
// It fills the inner block cell by cell in reading order of the board's own frame: pObj runs (1, 1),
// (2, 1), (3, 1), (1, 2) ... (3, 3). For each cell it takes the nearest free tile of the wanted colour,
// plans the tile's route there, and before each step of the tile steers the hole to the square the tile is
// to enter, along a route that avoids the tile and every placed cell. A placed cell is never entered again.
//
// The route search is a depth-first search that returns the first route it finds: from each cell the
// allowed steps left, right, up, down, stably sorted by the Manhattan distance of their end to the goal;
// a route that has grown past kMaxRuta positions ends its branch (so a route holds at most 21). A route
// lists the cells entered, never its start, so it may pass back through its own start.
//
// Implementation choices that keep the routes exactly those of that search, only faster:
// - One route array is extended and shortened as the search goes (backtracking) instead of copying the
//   route for every branch tried; the route returned is the same.
// - A branch is not followed when even the shortest way from its end to the goal over the allowed cells
//   (a breadth-first count, made once per search) would take the route past its bound, or when the goal
//   cannot be reached from there at all: such a branch can only come back empty. Without this, a goal
//   walled off by placed cells would make the search try every route of up to 21 cells.
// - "Outside the board" is read from the board's dimensions, which mFichasColocadas shares.
//
// The solver does not check that the board carried out a move: its bookkeeping (pObFicha, pHueco) runs
// ahead on its own and the hole is read back from the board only when a new cell is planned. When a route
// search finds nothing, the cell has no plan: both lists stay empty and no further move is made.
#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "games/magicbox/magic_board.hpp"
#include "games/magicbox/magic_grid.hpp"

namespace duo {

class MagicBoxSolver {
public:
    // A route holding more than this many positions ends its branch.
    static constexpr int kMaxRuta = 20;
    using Ruta = std::vector<glm::ivec2>;

    // The allowed one-cell steps from a position, in the order left, right, up, down.
    struct Pasos {
        std::array<glm::ivec2, 4> paso{};
        int num = 0;
    };

    // 1 marks a placed cell: a target cell that holds its final colour and is locked.
    MagicGrid<int> mFichasColocadas;
    // The cell being filled now; a y past the inner block means all cells are placed.
    glm::ivec2 pObj{1, 1};
    // Where the solver holds the chosen tile and the hole to be now.
    glm::ivec2 pObFicha{-1, -1};
    glm::ivec2 pHueco{-1, -1};
    // The cells the tile is still to enter (the last is pObj), and those the hole is still to enter (the
    // last is the first cell of lMovFicha).
    Ruta lMovFicha;
    Ruta lMovHueco;

    // Keeps the board (which must outlive the solver's use) and the target, and plans the first cell.
    void Iniciar(MagicBoard& ctrlMatriz, MagicGrid<int> mCentral);
    // One turn: places the cells that already hold their colour, then makes at most one move. False once
    // every cell is placed: no further turn is wanted.
    bool MovimientoIA();
    // Places pObj if it holds its colour and plans the next cell; true when a cell was placed and another
    // one planned.
    bool ComprobarPos();
    bool terminado() const { return pObj.y > mCentral_.numFilas(); }
    // The colour wanted at pObj.
    int ColorBuscado() const { return mCentral_(pObj.x - 1, pObj.y - 1); }

    glm::ivec2 BuscarHueco() const;
    // The unplaced tile of that colour nearest to pObj; among equally near ones the last in scan order (x,
    // then y, from 0); (-1, -1) when there is none.
    glm::ivec2 BuscarFichaNoBloqueada(int valor) const;
    std::optional<Ruta> CalcularMovimientosNecesariosObj() const;
    std::optional<Ruta> CalcularMovimientosNecesariosHueco() const;
    std::optional<Ruta> ObtPath2PosSinBloqueosRecursivo(const Ruta& pathInicial, glm::ivec2 pos1, glm::ivec2 pos2,
                                                        bool noMoverFichaAct) const;
    Pasos ObtMovValidosDesdePos(glm::ivec2 pos, bool noMoverFichaAct) const;
    bool PosicionValida(int posX, int posY, bool comprobarNoPosCuadradoAct) const;

private:
    struct Busqueda;
    bool Buscar(Busqueda& busqueda, glm::ivec2 pos1) const;
    void PlanificarCelda();
    void PlanificarHueco();

    MagicBoard* ctrlMatriz_ = nullptr;
    MagicGrid<int> mCentral_;
};

}  // namespace duo
