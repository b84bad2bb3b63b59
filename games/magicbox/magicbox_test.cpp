// The Magic box scene played headless: the layouts, the moves and their refusals, the halves of the
// screen, taps by ray and swipes, the end of the match, and whole matches in both modes.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "audio/audio_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "games/magicbox/ctrl_game_magic.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "games/magicbox/magicbox_pools.hpp"
#include "games/magicbox/magicbox_scene.hpp"
#include "games/magicbox/magicbox_solver.hpp"
#include "games/magicbox/swipe_detector.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"
#include "tests/match_rig.hpp"

namespace duo {
namespace {

using glm::ivec2;
using glm::vec2;

using testing::FrameRigOptions;

constexpr double kMovimiento = Ctrl_MatrizMagic::kDuracionMovimiento + 0.05;
const vec2 kDirecciones[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // on the screen

FrameRigOptions Semilla(unsigned seed) {
    FrameRigOptions options;
    options.seed = seed;
    return options;
}

// One Magic box match, loaded as the menu loads it.
class Partida {
public:
    explicit Partida(ModoJuego modo, unsigned seed = 1) : rig(MagicBoxRecord(), Semilla(seed)) { rig.Play(modo); }

    Ctrl_GameMagic& match() { return *rig.engine().FindComponent<Ctrl_GameMagic>(); }
    Ctrl_MatrizMagic& tablero(int num) { return num == 1 ? *match().matrizP1 : *match().matrizP2; }
    bool finVisible() { return match().ventanaFin->gameObject().activeInHierarchy(); }

    void HastaIniciado() { ASSERT_TRUE(rig.RunUntilRunning()); }

    static MagicGrid<int> Valores(const Ctrl_MatrizMagic& board) {
        MagicGrid<int> valores(5, 5);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) valores(x, y) = board.ObtValorPos(x, y);
        return valores;
    }
    static void Poner(Ctrl_MatrizMagic& board, const MagicGrid<int>& valores) {
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) board.matrizCuadrados(x, y)->SetValor(valores(x, y));
    }
    MagicGrid<int> Objetivo() {
        MagicGrid<int> valores(3, 3);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) valores(x, y) = match().matrizCentro(x, y)->GetValor();
        return valores;
    }
    // A layout whose inner block shows the target and whose hole is in the corner (0, 0): any move of
    // the outer ring completes it.
    void CasiCompleto(Ctrl_MatrizMagic& board) {
        const MagicGrid<int> objetivo = Objetivo();
        std::vector<int> resto = BolsaObjetivo();
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) resto.erase(std::find(resto.begin(), resto.end(), objetivo(x, y)));
        MagicGrid<int> valores(5, 5);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                const bool interior = x >= 1 && x <= 3 && y >= 1 && y <= 3;
                if (interior) {
                    valores(x, y) = objetivo(x - 1, y - 1);
                } else if (x != 0 || y != 0) {
                    valores(x, y) = resto.back();
                    resto.pop_back();
                }
            }
        Poner(board, valores);
    }

    // Where a cell of a board shows on the screen (its resting place).
    vec2 Pantalla(const Ctrl_MatrizMagic& board, ivec2 celda) {
        const glm::vec3 world = board.matrizCuadrados(celda)->transform().position();
        return vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    // Beside a board, level with its centre, clear of every tile: a swipe from there is only a swipe,
    // never also a tap on the tile under the finger.
    vec2 Margen(const Ctrl_MatrizMagic& board) {
        return {1010, engine::Camera::main()->WorldToScreenPoint(board.transform().position()).y};
    }
    // The screen direction of the swipe that slides the tile at the hole + mov into the hole: the board's
    // own direction (-mov.x, mov.y), its y pointing up, seen through the camera.
    vec2 DireccionDeMovimiento(const Ctrl_MatrizMagic& board, ivec2 mov) {
        const engine::Transform& t = board.goMatriz->transform();
        const engine::Camera& cam = *engine::Camera::main();
        const vec2 desde(cam.WorldToScreenPoint(t.position()));
        const vec2 hasta(cam.WorldToScreenPoint(
            t.TransformPoint({-100.0f * static_cast<float>(mov.x), 100.0f * static_cast<float>(mov.y), 0})));
        return glm::normalize(hasta - desde);
    }

    // A finger down at `desde`, then `pasos` frames of 10 pixels each along `direccion`, then up.
    void ArrastrarDespacio(vec2 desde, vec2 direccion, int pasos) {
        rig.TouchDown(1, desde);
        rig.RunFrames(1);
        for (int paso = 1; paso <= pasos; ++paso) {
            rig.TouchMove(1, desde + direccion * (10.0f * static_cast<float>(paso)));
            rig.RunFrames(1);
        }
        rig.TouchUp(1);
    }

    void Deslizar(vec2 desde, vec2 direccion, float largo = 60) {
        rig.TouchDown(1, desde);
        rig.RunFrames(1);
        rig.TouchMove(1, desde + direccion * largo);
        rig.RunFrames(1);
        rig.TouchUp(1);
        rig.RunFrames(1);
    }

    testing::MatchRig<Ctrl_GameMagic> rig;
};

// A neighbour of the hole that a move can slide, as an offset from the hole.
ivec2 MovimientoPosible(const Ctrl_MatrizMagic& board) {
    const ivec2 hueco = PosicionHueco(board);
    for (const ivec2 mov : {ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1)})
        if (board.ObtValorPos(hueco.x + mov.x, hueco.y + mov.y) != -1) return mov;
    return {0, 0};
}

TEST(MagicBoxTest, BothBoardsStartFromTheSameLayoutAndTheTargetHoldsAtMostFourOfAColour) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Partida partida(ModoJuego::MultiLocal, seed);
        const MagicGrid<int> abajo = Partida::Valores(partida.tablero(2));
        EXPECT_EQ(Partida::Valores(partida.tablero(1)), abajo) << "seed " << seed;
        std::vector<int> cuenta(kNumColores + 1, 0);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) ++cuenta[static_cast<std::size_t>(abajo(x, y))];
        EXPECT_EQ(cuenta, (std::vector<int>{1, 4, 4, 4, 4, 4, 4})) << "seed " << seed;

        std::vector<int> objetivo(kNumColores + 1, 0);
        const MagicGrid<int> centro = partida.Objetivo();
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) ++objetivo[static_cast<std::size_t>(centro(x, y))];
        EXPECT_EQ(objetivo[0], 0);
        EXPECT_LE(*std::max_element(objetivo.begin(), objetivo.end()), kFichasPorColor) << "seed " << seed;
    }
}

TEST(MagicBoxTest, MovesAreRefusedBeforeTheCountdownEndsWhilePausedAndAfterTheEnd) {
    Partida partida(ModoJuego::MultiLocal);
    Ctrl_MatrizMagic& abajo = partida.tablero(2);
    const auto intentar = [&] {
        const MagicGrid<int> antes = Partida::Valores(abajo);
        partida.Deslizar(partida.Margen(abajo), partida.DireccionDeMovimiento(abajo, MovimientoPosible(abajo)));
        partida.rig.RunSeconds(kMovimiento);
        return Partida::Valores(abajo) != antes;
    };

    EXPECT_FALSE(intentar()) << "during the countdown";
    partida.rig.PressKey(engine::KeyCode::Escape);
    partida.rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(partida.match().iniciado()) << "a pause closed during the countdown lets no move in";
    EXPECT_FALSE(intentar()) << "during the countdown, after a pause";

    partida.HastaIniciado();
    EXPECT_TRUE(intentar());
    partida.rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(intentar()) << "while paused";
    partida.rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(intentar());

    partida.CasiCompleto(abajo);
    EXPECT_TRUE(intentar());
    ASSERT_TRUE(partida.finVisible());
    EXPECT_FALSE(intentar()) << "after the end";
    partida.rig.PressKey(engine::KeyCode::Escape);
    partida.rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(intentar()) << "after the end, after a pause";
}

TEST(MagicBoxTest, ATouchMovesOnlyTheBoardOfItsHalfAndTheTileFollowsTheFinger) {
    Partida partida(ModoJuego::MultiLocal);
    partida.HastaIniciado();
    for (int num : {1, 2}) {
        Ctrl_MatrizMagic& propio = partida.tablero(num);
        const MagicGrid<int> otro = Partida::Valores(partida.tablero(3 - num));
        bool movido = false;
        for (const vec2 direccion : kDirecciones) {
            const MagicGrid<int> antes = Partida::Valores(propio);
            const ivec2 hueco = PosicionHueco(propio);
            partida.Deslizar(partida.Margen(propio), direccion);
            partida.rig.RunSeconds(kMovimiento);
            if (Partida::Valores(propio) == antes) continue;  // no tile on that side of the hole
            movido = true;
            const ivec2 origen = PosicionHueco(propio);
            EXPECT_GT(glm::dot(partida.Pantalla(propio, hueco) - partida.Pantalla(propio, origen), direccion), 0)
                << "board " << num << " against the finger";
        }
        EXPECT_TRUE(movido) << "board " << num;
        EXPECT_EQ(Partida::Valores(partida.tablero(3 - num)), otro)
            << "a touch for board " << num << " moved the other";
    }

    // On the line between the halves: neither board.
    const MagicGrid<int> arriba = Partida::Valores(partida.tablero(1));
    const MagicGrid<int> abajo = Partida::Valores(partida.tablero(2));
    partida.Deslizar({200, 960}, {1, 0}, 300);
    partida.rig.Tap({540, 960});
    partida.rig.RunSeconds(kMovimiento);
    EXPECT_EQ(Partida::Valores(partida.tablero(1)), arriba);
    EXPECT_EQ(Partida::Valores(partida.tablero(2)), abajo);
}

TEST(MagicBoxTest, ATapSlidesATileNextToTheHoleWithItsAnimationAndSound) {
    Partida partida(ModoJuego::MultiLocal);
    partida.HastaIniciado();
    Ctrl_MatrizMagic& board = partida.tablero(2);
    const ivec2 hueco = PosicionHueco(board);

    // A tile two cells away does nothing.
    const ivec2 lejos(hueco.x < 2 ? hueco.x + 2 : hueco.x - 2, hueco.y);
    const MagicGrid<int> antes = Partida::Valores(board);
    partida.rig.Tap(partida.Pantalla(board, lejos));
    partida.rig.RunSeconds(kMovimiento);
    EXPECT_EQ(Partida::Valores(board), antes);

    const ivec2 vecino = hueco + MovimientoPosible(board);
    const int valor = board.ObtValorPos(vecino.x, vecino.y);
    partida.rig.Tap(partida.Pantalla(board, vecino));
    bool suena = false;
    for (const SourceRef& source : AudioManager::Instance->fxSources_)
        suena |= source && source->clip == partida.match().audioMov && source->volume() == 0.5f;
    EXPECT_TRUE(suena);
    // Halfway, the cube is on its way between the two cells.
    partida.rig.RunSeconds(0.1);
    const vec2 desde = partida.Pantalla(board, vecino), hasta = partida.Pantalla(board, hueco);
    const vec2 cubo(
        engine::Camera::main()->WorldToScreenPoint(board.matrizCuadrados(vecino)->cuboModelo->transform().position()));
    const float avance = glm::dot(cubo - desde, hasta - desde) / glm::dot(hasta - desde, hasta - desde);
    EXPECT_GT(avance, 0.2f);
    EXPECT_LT(avance, 0.8f);
    partida.rig.RunSeconds(kMovimiento);
    EXPECT_EQ(board.ObtValorPos(hueco.x, hueco.y), valor);
    EXPECT_EQ(board.ObtValorPos(vecino.x, vecino.y), 0);
    const glm::vec3 reposo = board.matrizCuadrados(hueco)->cuboModelo->transform().localPosition();
    EXPECT_EQ(reposo, glm::vec3(0)) << "the moved tile rests in its new cell";
}

TEST(MagicBoxTest, ASwipeDuringAMoveDoesNothing) {
    Partida partida(ModoJuego::MultiLocal);
    partida.HastaIniciado();
    Ctrl_MatrizMagic& board = partida.tablero(2);
    const MagicGrid<int> antes = Partida::Valores(board);
    const vec2 direccion = partida.DireccionDeMovimiento(board, MovimientoPosible(board));
    partida.Deslizar(partida.Margen(board), direccion);
    ASSERT_TRUE(board.moviendo);

    const vec2 segundo = partida.Margen(board) + vec2(0, -120);
    partida.Deslizar(segundo, direccion);
    partida.rig.RunSeconds(kMovimiento);
    int cambiadas = 0;
    const MagicGrid<int> despues = Partida::Valores(board);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) cambiadas += despues(x, y) != antes(x, y);
    EXPECT_EQ(cambiadas, 2) << "one move only";
}

// One gesture is one move: the cells that changed after it.
int Cambiadas(const MagicGrid<int>& antes, const MagicGrid<int>& despues) {
    int cambiadas = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) cambiadas += despues(x, y) != antes(x, y);
    return cambiadas;
}

TEST(MagicBoxTest, ASlowDragAcrossTheBoardMovesOneTileOnly) {
    Partida partida(ModoJuego::MultiLocal);
    partida.HastaIniciado();
    Ctrl_MatrizMagic& board = partida.tablero(2);
    const MagicGrid<int> antes = Partida::Valores(board);
    const vec2 direccion = partida.DireccionDeMovimiento(board, MovimientoPosible(board));
    partida.ArrastrarDespacio(partida.Margen(board), direccion, 40);  // 400 pixels in 1.3 s
    partida.rig.RunSeconds(kMovimiento);
    EXPECT_EQ(Cambiadas(antes, Partida::Valores(board)), 2);
}

TEST(MagicBoxTest, ASwipeThatStartsOnATileBesideTheHoleIsOneMove) {
    Partida partida(ModoJuego::MultiLocal);
    partida.HastaIniciado();
    Ctrl_MatrizMagic& board = partida.tablero(2);
    const MagicGrid<int> antes = Partida::Valores(board);
    const ivec2 mov = MovimientoPosible(board);
    const ivec2 vecino = PosicionHueco(board) + mov;
    // Down on the tile beside the hole (a tap that moves it), then slowly on the way that would slide it
    // back, long past the end of its move.
    partida.ArrastrarDespacio(partida.Pantalla(board, vecino), partida.DireccionDeMovimiento(board, -mov), 20);
    partida.rig.RunSeconds(kMovimiento);
    EXPECT_EQ(Cambiadas(antes, Partida::Valores(board)), 2);
}

TEST(MagicBoxTest, OnlyTheInnerBlockCountsAndTheFirstCompletionDecides) {
    Partida partida(ModoJuego::MultiLocal);
    partida.HastaIniciado();
    // Both boards one ring move from complete, their outer rings unlike the target's surroundings.
    partida.CasiCompleto(partida.tablero(1));
    partida.CasiCompleto(partida.tablero(2));
    EXPECT_FALSE(partida.finVisible()) << "a board that is already complete counts only after a move";
    for (int num : {1, 2}) {
        Ctrl_MatrizMagic& board = partida.tablero(num);
        partida.Deslizar(partida.Margen(board), partida.DireccionDeMovimiento(board, {1, 0}));
        partida.rig.RunFrames(2);  // the second completes within the first one's 0.3 s
    }
    partida.rig.RunSeconds(0.25);
    EXPECT_TRUE(partida.finVisible()) << "the end window shows at once";
    partida.rig.RunSeconds(1);
    EXPECT_EQ(partida.match().PuntosArriba(), 1);
    EXPECT_EQ(partida.match().PuntosAbajo(), 0);
    EXPECT_EQ(partida.match().ventanaFin->puntosP2, 1);
    EXPECT_EQ(partida.match().ventanaFin->puntosP1, 0);
}

TEST(MagicBoxTest, TheComputersBoardIgnoresTapsAndWaitsASecondBeforeItsFirstTurn) {
    Partida partida(ModoJuego::Solo);
    partida.HastaIniciado();
    Ctrl_MatrizMagic& cpu = partida.tablero(1);
    EXPECT_TRUE(cpu.controladoCPU);
    EXPECT_FALSE(partida.tablero(2).controladoCPU);
    const MagicGrid<int> antes = Partida::Valores(cpu);
    partida.rig.Tap(partida.Pantalla(cpu, PosicionHueco(cpu) + MovimientoPosible(cpu)));
    // Its first turn comes at the earliest 1.3 s after the start, and its move takes 0.3 s.
    partida.rig.RunSeconds(1.5);
    EXPECT_EQ(Partida::Valores(cpu), antes);
}

TEST(MagicBoxTest, TheDeveloperKeyPlaysAComputerTurnAtOnce) {
    Partida partida(ModoJuego::Solo);
    partida.HastaIniciado();
    partida.rig.RunSeconds(1.05);  // the computer has started; its first timed turn is 0.3 s away at least
    ASSERT_FALSE(partida.tablero(1).moviendo);
    partida.rig.input().KeyDown(engine::KeyCode::I);
    partida.rig.RunFrames(1);
    EXPECT_TRUE(partida.tablero(1).moviendo);
}

// The human does nothing: the computer fills its inner block and wins.
TEST(MagicBoxTest, TheComputerWinsASoloMatchAgainstAnIdleHuman) {
    for (unsigned seed : {1u, 7u}) {
        Partida partida(ModoJuego::Solo, seed);
        partida.HastaIniciado();
        const MagicGrid<int> humano = Partida::Valores(partida.tablero(2));
        partida.rig.RunUntilEndWindow(600);
        ASSERT_TRUE(partida.finVisible()) << "seed " << seed;
        EXPECT_EQ(partida.match().PuntosArriba(), 1);
        EXPECT_EQ(partida.match().PuntosAbajo(), 0);
        EXPECT_EQ(Partida::Valores(partida.tablero(2)), humano);
    }
}

// The top player's board, moved only by swipes on the screen, planned by the solver: the turned board
// reads every swipe in its own frame, and the match ends in the end window.
class TableroPorGestos final : public MagicBoard {
public:
    TableroPorGestos(Partida& partida, Ctrl_MatrizMagic& board) : partida_(partida), board_(board) {}
    int numColumnas() const override { return board_.numColumnas(); }
    int numFilas() const override { return board_.numFilas(); }
    int ObtValorPos(int posX, int posY) const override { return board_.ObtValorPos(posX, posY); }
    void Swipe(int movX, int movY) override {
        partida_.Deslizar(partida_.Margen(board_), partida_.DireccionDeMovimiento(board_, {movX, movY}));
        partida_.rig.RunSeconds(kMovimiento);
    }

private:
    Partida& partida_;
    Ctrl_MatrizMagic& board_;
};

TEST(MagicBoxTest, AMultiLocalMatchPlayedBySwipesEndsInTheEndWindow) {
    Partida partida(ModoJuego::MultiLocal, 3);
    partida.HastaIniciado();
    TableroPorGestos gestos(partida, partida.tablero(1));
    MagicBoxSolver plan;
    plan.Iniciar(gestos, partida.Objetivo());
    for (int turno = 0; turno < 600 && !partida.finVisible() && plan.MovimientoIA(); ++turno) {
    }
    ASSERT_TRUE(partida.finVisible());
    EXPECT_EQ(partida.match().PuntosArriba(), 1);
    EXPECT_EQ(partida.match().PuntosAbajo(), 0);
    partida.rig.RunSeconds(4.5);
    EXPECT_TRUE(partida.match().ventanaFin->buttonsShown());
}

}  // namespace
}  // namespace duo
