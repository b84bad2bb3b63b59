// The computer opponent against scripted players, from the menu, over several seeds: it beats a player
// who does nothing, and loses to one who fires whenever the arrow points at the 5-point hole. The figures
// (match lengths, points per ball) are printed for the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/camels/camels_test_rig.hpp"

namespace duo {
namespace {

using testing::CamelsRig;
using testing::FrameRigOptions;

constexpr double kVentana = 300;  // seconds a match may take at most

struct Result {
    int ganador = 0;
    double segundos = 0;  // of play, from the countdown's end to the finish
    int bolasCpu = 0, bolasHumano = 0;
    int puntosCpu = 0, puntosHumano = 0;
};

// Counts the balls each launcher fires.
class Contador {
public:
    void operator()(CamelsRig& rig, Result& result) {
        for (int iJugador : {1, 2}) {
            const int ahora = rig.lanzador(iJugador).numTiros;
            if (ahora < antes_[iJugador - 1])
                (iJugador == 2 ? result.bolasCpu : result.bolasHumano) += antes_[iJugador - 1] - ahora;
            antes_[iJugador - 1] = ahora;
        }
    }

private:
    int antes_[2] = {3, 3};
};

// From the menu into a match against the computer; then `player` before every frame until the end.
Result PlaySolo(CamelsRig& rig, const std::function<void(CamelsRig&)>& player) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Camellos");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Camellos");
    EXPECT_TRUE(rig.RunUntilRunning());
    Result result;
    Contador contador;
    for (; result.segundos < kVentana && !rig.game().terminado(); result.segundos += CamelsRig::kFrame) {
        player(rig);
        rig.RunFrames(1);
        contador(rig, result);
    }
    result.ganador = rig.game().ganador();
    result.puntosCpu = rig.camello(2).puntosActObj;
    result.puntosHumano = rig.camello(1).puntosActObj;
    return result;
}

// Taps when the arrow will point at the 5-point hole (straight ahead) in the frame the tap is seen.
void Apuntador(CamelsRig& rig) {
    rig.TouchUp(1);
    const Ctrl_LanzadorCamellos& lanzador = rig.lanzador(1);
    const float siguiente = lanzador.angulo + lanzador.vRot * static_cast<float>(lanzador.dir * CamelsRig::kFrame);
    if (lanzador.numTiros > 0 && std::abs(siguiente) <= 2) rig.TouchDown(1, CamelsRig::EnMitad(1));
}

TEST(CamelsStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndTheHomeButtonLeadsBackToTheMenu) {
    double total = 0;
    int bolas = 0, puntos = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        FrameRigOptions options;
        options.seed = seed;
        CamelsRig rig(options);
        const Result r = PlaySolo(rig, [](CamelsRig&) {});
        std::printf("[ figures  ] seed %u, doing nothing: the computer wins in %.0f s, %d points from %d balls\n", seed,
                    r.segundos, r.puntosCpu, r.bolasCpu);
        EXPECT_EQ(r.ganador, 2);
        EXPECT_EQ(r.puntosHumano, 0);
        total += r.segundos;
        bolas += r.bolasCpu;
        puntos += r.puntosCpu;
        if (seed == 1) {
            ASSERT_TRUE(rig.RunUntilActive("BtnHome", 7));
            EXPECT_EQ(rig.PressHome(), kMenuScene);
        }
    }
    std::printf("[ figures  ] the computer alone: %.0f s a match on average, %.2f points a ball\n", total / 5,
                static_cast<double>(puntos) / bolas);
}

TEST(CamelsStrengthTest, APlayerWhoAimsAtTheBestHoleBeatsTheComputer) {
    int victorias = 0, bolas = 0, puntos = 0;
    double total = 0;
    constexpr int kPartidas = 10;
    for (unsigned seed = 1; seed <= kPartidas; ++seed) {
        FrameRigOptions options;
        options.seed = seed;
        CamelsRig rig(options);
        const Result r = PlaySolo(rig, Apuntador);
        std::printf(
            "[ figures  ] seed %u, aiming at the 5: %s in %.0f s, %d-%d; the player's %d balls made %d points, "
            "the computer's %d made %d\n",
            seed, r.ganador == 1 ? "the player wins" : "the computer wins", r.segundos, r.puntosHumano, r.puntosCpu,
            r.bolasHumano, r.puntosHumano, r.bolasCpu, r.puntosCpu);
        victorias += r.ganador == 1;
        total += r.segundos;
        bolas += r.bolasHumano;
        puntos += r.puntosHumano;
    }
    std::printf(
        "[ figures  ] aiming at the 5: the player won %d of %d, %.0f s a match on average, %.2f points a ball\n",
        victorias, kPartidas, total / kPartidas, static_cast<double>(puntos) / bolas);
    EXPECT_GE(victorias, kPartidas * 8 / 10);
}

}  // namespace
}  // namespace duo
