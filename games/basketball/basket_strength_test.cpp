// The computer against scripted players, from the menu, over several seeds: it beats a player who does
// nothing, and a player who throws the best shot (the computer's own search, with no noise) as soon as
// each ball comes, every 1.5 s, beats it on some seeds. The figures (points, the computer's hit rate, the
// match lengths) are printed for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "frame/scene_names.hpp"
#include "games/basketball/basket_test_rig.hpp"

namespace duo {
namespace {

using testing::BasketRig;
using testing::FrameRigOptions;

constexpr double kLimite = 200;  // seconds a match may take at most

struct Resultado {
    int cpu = 0, humano = 0;
    int tirosCpu = 0, canastasCpu = 0;
    int tirosHumano = 0, canastasHumano = 0;
    double segundos = 0;  // from the first countdown's end to the end
    bool empate = false;
};

// From the menu into a match against the computer; then `jugador` before every frame until the end.
Resultado JugarSolo(unsigned seed, const std::function<void(BasketRig&)>& jugador) {
    FrameRigOptions options;
    options.seed = seed;
    BasketRig rig(options);
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Basket");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Basket");
    EXPECT_TRUE(rig.RunUntilRunning());
    Resultado r;
    const float inicio = engine::Time::time();
    while (engine::Time::time() - inicio < kLimite && !rig.game().terminado()) {
        jugador(rig);
        rig.RunFrames(1);
    }
    r.segundos = engine::Time::time() - inicio;
    EXPECT_TRUE(rig.game().terminado()) << "seed " << seed;
    EXPECT_TRUE(rig.RunUntilEndWindow(2));
    r.cpu = rig.Puntos(1);
    r.humano = rig.Puntos(2);
    r.tirosCpu = rig.campo(1).tirosLanzados();
    r.canastasCpu = rig.campo(1).canastas();
    r.tirosHumano = rig.campo(2).tirosLanzados();
    r.canastasHumano = rig.campo(2).canastas();
    r.empate = rig.game().ventanaFin->desenlace == Desenlace::Empate;
    return r;
}

// Throws each ball the moment it comes, with the best throw the computer's search finds.
void MejorTiroAlMomento(BasketRig& rig) {
    if (rig.Esperando(2) && !rig.campo(2).dragging) rig.Tirar(2, rig.MejorTiro(2));
}

struct Cifras {
    int victoriasCpu = 0, victoriasHumano = 0;
    int tirosCpu = 0, canastasCpu = 0;
    double segundos = 0, masLarga = 0;
};

Cifras Jugar(const char* quien, unsigned semillas, const std::function<void(BasketRig&)>& jugador) {
    Cifras c;
    for (unsigned seed = 1; seed <= semillas; ++seed) {
        const Resultado r = JugarSolo(seed, jugador);
        std::printf(
            "[ figures  ] %s, seed %u: computer %d, player %d%s in %.0f s; the computer scored %d of %d, "
            "the player %d of %d\n",
            quien, seed, r.cpu, r.humano, r.empate ? " (draw)" : "", r.segundos, r.canastasCpu, r.tirosCpu,
            r.canastasHumano, r.tirosHumano);
        c.victoriasCpu += r.cpu > r.humano;
        c.victoriasHumano += r.humano > r.cpu;
        c.tirosCpu += r.tirosCpu;
        c.canastasCpu += r.canastasCpu;
        c.segundos += r.segundos;
        c.masLarga = std::max(c.masLarga, r.segundos);
    }
    std::printf(
        "[ figures  ] %s: the computer wins %d of %u, the player %d; the computer's hit rate %.0f %% (%d of %d); "
        "%.0f s a match on average, %.0f s at most\n",
        quien, c.victoriasCpu, semillas, c.victoriasHumano, 100.0 * c.canastasCpu / std::max(1, c.tirosCpu),
        c.canastasCpu, c.tirosCpu, c.segundos / semillas, c.masLarga);
    return c;
}

TEST(BasketStrengthTest, TheComputerBeatsAPlayerWhoDoesNothing) {
    const Cifras c = Jugar("doing nothing", 5, [](BasketRig&) {});
    EXPECT_EQ(c.victoriasCpu, 5);
    // Its aim noise makes it miss now and then, not too often.
    const double tasa = static_cast<double>(c.canastasCpu) / c.tirosCpu;
    EXPECT_GT(tasa, 0.5);
    EXPECT_LT(tasa, 0.9);
}

TEST(BasketStrengthTest, APlayerWhoThrowsTheBestShotAtOnceBeatsTheComputerOnSomeSeeds) {
    const Cifras c = Jugar("best shot at once", 8, MejorTiroAlMomento);
    EXPECT_GE(c.victoriasHumano, 1);
}

}  // namespace
}  // namespace duo
