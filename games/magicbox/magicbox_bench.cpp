// Magic box: the CPU solver's turns over 1,000 random layouts, and a headless frame of a running match
// against the computer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/match_bench.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_target.hpp"
#include "engine/testing/test_rig.hpp"
#include "games/magicbox/ctrl_game_magic.hpp"
#include "games/magicbox/magic_board.hpp"
#include "games/magicbox/magicbox_pools.hpp"
#include "games/magicbox/magicbox_scene.hpp"
#include "games/magicbox/magicbox_solver.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Disposicion {
    duo::MagicGrid<int> tablero;
    duo::MagicGrid<int> objetivo;
};

std::vector<Disposicion> MilDisposiciones() {
    std::vector<Disposicion> todas;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        engine::Random::Seed(seed);
        duo::MagicGrid<int> tablero = duo::Sortear(duo::BolsaTablero(), 5, 5);
        todas.push_back({std::move(tablero), duo::Sortear(duo::BolsaObjetivo(), 3, 3)});
    }
    return todas;
}

// Every turn of every game, each timed on its own: the mean turn and the slowest. The same turns come
// round in every iteration, so the slowest is taken over each turn's best time of all iterations, which
// leaves out a turn that merely lost the processor once (turn_us_worst_raw keeps that too).
void BM_SolverTurn(benchmark::State& state) {
    const std::vector<Disposicion> disposiciones = MilDisposiciones();
    std::vector<double> mejorPorTurno;
    double total = 0, peorBruto = 0;
    long turnos = 0, terminados = 0;
    for (auto _ : state) {
        std::size_t indice = 0;
        for (const Disposicion& d : disposiciones) {
            duo::ValueBoard board(d.tablero);
            duo::MagicBoxSolver plan;
            plan.Iniciar(board, d.objetivo);
            for (int turno = 0; turno < 2000; ++turno, ++indice) {
                const auto antes = Clock::now();
                const bool sigue = plan.MovimientoIA();
                const double us = std::chrono::duration<double, std::micro>(Clock::now() - antes).count();
                if (indice == mejorPorTurno.size()) mejorPorTurno.push_back(us);
                mejorPorTurno[indice] = std::min(mejorPorTurno[indice], us);
                total += us;
                peorBruto = std::max(peorBruto, us);
                ++turnos;
                if (!sigue) break;
            }
            terminados += plan.terminado();
            benchmark::DoNotOptimize(board.valores());
        }
    }
    state.counters["turn_us_mean"] = total / static_cast<double>(turnos);
    state.counters["turn_us_worst"] = *std::max_element(mejorPorTurno.begin(), mejorPorTurno.end());
    state.counters["turn_us_worst_raw"] = peorBruto;
    state.counters["turns_per_game"] = static_cast<double>(turnos) / static_cast<double>(state.iterations() * 1000);
    state.counters["games_finished"] = static_cast<double>(terminados) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SolverTurn)->Unit(benchmark::kMillisecond);

// The application booted as the program boots it (tutorials seen), then a Solo match with the computer
// playing, restarted whenever it has ended so that every frame measured is one of a running match.
class SoloMatch {
public:
    explicit SoloMatch(bool rendered, unsigned seed = 1) : bench_(duo::MagicBoxRecord(), duo::ModoJuego::Solo, seed) {
        if (rendered) engine::InstallRenderer(rig().engine(), engine::RenderTarget::CreateSoftware(540, 960));
        Restart();
    }

    void Frame() { rig().engine().Frame(1.0 / 30.0); }
    // Game seconds since the match's scene was loaded.
    double Seconds() { return rig().engine().clock().time - cargada_; }
    bool Over() { return bench_.game() && bench_.game()->terminado(); }

    void Restart() {
        bench_.Load();
        cargada_ = rig().engine().clock().time;
        rig().RunSeconds(5);  // countdown, the computer's first second, a few of its turns
    }

private:
    engine::testing::TestRig& rig() { return bench_.rig(); }
    duo::MatchBench<duo::Ctrl_GameMagic> bench_;
    double cargada_ = 0;
};

void RunSoloFrames(benchmark::State& state, bool rendered) {
    SoloMatch match(rendered);
    for (auto _ : state) {
        match.Frame();
        if (match.Over()) {
            state.PauseTiming();
            match.Restart();
            state.ResumeTiming();
        }
    }
}

void BM_SoloMatchFrame(benchmark::State& state) { RunSoloFrames(state, false); }
BENCHMARK(BM_SoloMatchFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn into the program's headless software screen (540 x 960).
void BM_SoloMatchFrameRendered(benchmark::State& state) { RunSoloFrames(state, true); }
BENCHMARK(BM_SoloMatchFrameRendered)->Unit(benchmark::kMicrosecond);

// Not a speed figure: 100 Solo matches, one per seed, in which the human does nothing. How many the
// computer wins, and how long its matches last (game seconds from the scene's load).
void BM_SoloMatchesOverAHundredSeeds(benchmark::State& state) {
    constexpr double kLimite = 900;
    for (auto _ : state) {
        int ganadas = 0;
        double total = 0, larga = 0;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            SoloMatch match(false, seed);
            while (!match.Over() && match.Seconds() < kLimite) match.Frame();
            if (!match.Over()) continue;
            ++ganadas;
            total += match.Seconds();
            larga = std::max(larga, match.Seconds());
        }
        state.counters["cpu_wins_of_100"] = ganadas;
        state.counters["match_s_mean"] = ganadas ? total / ganadas : 0;
        state.counters["match_s_longest"] = larga;
    }
}
BENCHMARK(BM_SoloMatchesOverAHundredSeeds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
