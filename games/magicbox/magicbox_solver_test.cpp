// The CPU solver on a board of plain values: its routes, its choices and whole games over many layouts.
#include <array>
#include <initializer_list>

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "games/magicbox/magic_board.hpp"
#include "games/magicbox/magicbox_pools.hpp"
#include "games/magicbox/magicbox_solver.hpp"

namespace duo {
namespace {

using glm::ivec2;
using Ruta = MagicBoxSolver::Ruta;

// A grid written row by row, as it reads on the board (y from the top).
template <int N>
MagicGrid<int> Filas(std::initializer_list<std::array<int, N>> filas) {
    MagicGrid<int> grid(N, static_cast<int>(filas.size()));
    int y = 0;
    for (const auto& fila : filas) {
        for (int x = 0; x < N; ++x) grid(x, y) = fila[static_cast<std::size_t>(x)];
        ++y;
    }
    return grid;
}

// A full board: one hole, four of each colour.
// clang-format off
const MagicGrid<int> kTablero = Filas<5>({{1, 1, 1, 1, 2},
                                          {2, 2, 2, 3, 3},
                                          {3, 3, 4, 4, 4},
                                          {4, 5, 5, 5, 5},
                                          {6, 6, 6, 6, 0}});
// clang-format on

bool Colocadas(const MagicBoxSolver& plan, const ValueBoard& board, const MagicGrid<int>& objetivo) {
    for (int x = 0; x < board.numColumnas(); ++x)
        for (int y = 0; y < board.numFilas(); ++y)
            if (plan.mFichasColocadas(x, y) == 1 && board.valores()(x, y) != objetivo(x - 1, y - 1)) return false;
    return true;
}

bool Completo(const ValueBoard& board, const MagicGrid<int>& objetivo) {
    for (int x = 0; x < objetivo.numColumnas(); ++x)
        for (int y = 0; y < objetivo.numFilas(); ++y)
            if (board.valores()(x + 1, y + 1) != objetivo(x, y)) return false;
    return true;
}

TEST(MagicBoxSolverTest, TheExampleRouteGoesLeftBeforeUpOnEqualDistances) {
    ValueBoard board(kTablero);
    MagicBoxSolver plan;
    plan.Iniciar(board, Filas<3>({{5, 5, 5}, {5, 6, 6}, {6, 6, 1}}));
    plan.mFichasColocadas = MagicGrid<int>(5, 5, 0);
    EXPECT_EQ(plan.ObtPath2PosSinBloqueosRecursivo({}, {2, 3}, {1, 1}, false), (Ruta{{1, 3}, {1, 2}, {1, 1}}));
}

TEST(MagicBoxSolverTest, AHoleAlreadyOnTheTilesNextSquareMakesATwoCellDetour) {
    struct Caso {
        ivec2 ficha, siguiente;
        std::vector<ivec2> colocadas;
        Ruta rodeo;
    };
    const Caso casos[] = {
        {{2, 2}, {1, 2}, {}, {{0, 2}, {1, 2}}},                // left first
        {{1, 2}, {2, 2}, {}, {{3, 2}, {2, 2}}},                // left is the tile: right
        {{0, 1}, {0, 2}, {}, {{1, 2}, {0, 2}}},                // left is off the board: right
        {{2, 3}, {2, 2}, {{1, 2}, {3, 2}}, {{2, 1}, {2, 2}}},  // left and right placed: up
    };
    for (const Caso& caso : casos) {
        ValueBoard board(kTablero);
        MagicBoxSolver plan;
        plan.Iniciar(board, Filas<3>({{1, 1, 1}, {1, 2, 2}, {2, 2, 3}}));
        plan.mFichasColocadas = MagicGrid<int>(5, 5, 0);
        for (const ivec2 c : caso.colocadas) plan.mFichasColocadas(c) = 1;
        plan.pObFicha = caso.ficha;
        plan.pHueco = caso.siguiente;
        plan.lMovFicha = {caso.siguiente};
        EXPECT_EQ(plan.CalcularMovimientosNecesariosHueco(), caso.rodeo)
            << "tile at " << caso.ficha.x << "," << caso.ficha.y;
    }
}

TEST(MagicBoxSolverTest, RoutesNeverEnterPlacedCellsAndTheHoleNeverEntersTheTile) {
    ValueBoard board(kTablero);
    MagicBoxSolver plan;
    plan.Iniciar(board, Filas<3>({{1, 1, 1}, {1, 2, 2}, {2, 2, 3}}));
    plan.mFichasColocadas = MagicGrid<int>(5, 5, 0);
    // A wall of placed cells across the direct way from (2, 4) to (2, 0).
    for (const ivec2 c : {ivec2(1, 2), ivec2(2, 2), ivec2(3, 2)}) plan.mFichasColocadas(c) = 1;
    plan.pObFicha = {2, 3};
    const auto ruta = plan.ObtPath2PosSinBloqueosRecursivo({}, {2, 4}, {2, 0}, true);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(ruta->back(), ivec2(2, 0));
    EXPECT_LE(ruta->size(), 21u);
    for (const ivec2 c : *ruta) {
        EXPECT_EQ(plan.mFichasColocadas(c), 0) << c.x << "," << c.y;
        EXPECT_NE(c, plan.pObFicha);
    }
    // Walled in on every side: no route at all.
    for (const ivec2 c : {ivec2(0, 1), ivec2(1, 0)}) plan.mFichasColocadas(c) = 1;
    EXPECT_FALSE(plan.ObtPath2PosSinBloqueosRecursivo({}, {4, 4}, {0, 0}, false));
}

TEST(MagicBoxSolverTest, AmongEquallyNearTilesTheGreatestXThenYIsChosen) {
    // Colour 2 one step from (1, 1) at (1, 0), (0, 1) and (2, 1); (2, 1) is a later target cell that
    // already shows its colour, and is still the one taken.
    // clang-format off
    ValueBoard board(Filas<5>({{1, 2, 1, 1, 3},
                               {2, 5, 2, 4, 3},
                               {4, 3, 4, 4, 6},
                               {5, 5, 5, 6, 3},
                               {6, 6, 2, 1, 0}}));
    // clang-format on
    MagicBoxSolver plan;
    plan.Iniciar(board, Filas<3>({{2, 2, 1}, {1, 1, 1}, {3, 3, 3}}));
    EXPECT_EQ(plan.pObFicha, ivec2(2, 1));

    // Colour 3 above and below (1, 1): the same x, so the greater y.
    // clang-format off
    ValueBoard columna(Filas<5>({{1, 3, 1, 1, 1},
                                 {1, 5, 1, 1, 1},
                                 {1, 3, 1, 1, 1},
                                 {1, 1, 1, 1, 1},
                                 {1, 1, 1, 1, 0}}));
    // clang-format on
    plan.Iniciar(columna, Filas<3>({{3, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(plan.pObFicha, ivec2(1, 2));
}

TEST(MagicBoxSolverTest, CellsThatAlreadyHoldTheirColourArePlacedInOneTurnWithoutMoves) {
    // The first inner row already shows the target's first row; (1, 2) does not.
    const MagicGrid<int> objetivo = Filas<3>({{2, 2, 3}, {1, 4, 4}, {5, 5, 6}});
    ValueBoard board(kTablero);
    MagicBoxSolver plan;
    plan.Iniciar(board, objetivo);
    EXPECT_TRUE(plan.MovimientoIA());
    EXPECT_EQ(plan.pObj, ivec2(1, 2));
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(plan.mFichasColocadas(x, 1), 1);
    EXPECT_EQ(board.numMovimientos(), 1) << "the turn's one move is for (1, 2)";
}

// Whole games: the solver alone on random layouts drawn as the scene draws them, checking after every
// turn that its bookkeeping matches the board and that no placed cell has been disturbed.
TEST(MagicBoxSolverTest, FinishesEveryOneOfAHundredRandomLayouts) {
    int terminados = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        engine::Random::Seed(seed);
        ValueBoard board(Sortear(BolsaTablero(), 5, 5));
        const MagicGrid<int> objetivo = Sortear(BolsaObjetivo(), 3, 3);
        MagicBoxSolver plan;
        plan.Iniciar(board, objetivo);
        int turnos = 0;
        while (plan.MovimientoIA() && ++turnos < 1000) {
            ASSERT_EQ(plan.pHueco, PosicionHueco(board)) << "seed " << seed;
            ASSERT_TRUE(Colocadas(plan, board, objetivo)) << "seed " << seed;
        }
        if (plan.terminado() && Completo(board, objetivo)) ++terminados;
    }
    EXPECT_EQ(terminados, 100);
}

}  // namespace
}  // namespace duo
