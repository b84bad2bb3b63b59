// The computer against scripted players over several seeds: it beats a player who does nothing, and a
// sharp player who fires 0.3 s after the signal and never at a decoy beats it. The figures are printed
// for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/duel/duel_test_rig.hpp"

namespace duo {
namespace {

using testing::DuelRig;
using testing::FrameRigOptions;

constexpr double kLimite = 300;  // seconds of match at most

struct Resultado {
    int humano = 0, cpu = 0;
    double segundos = 0;
};

using Jugador = std::function<void(DuelRig&)>;

// The match from its first countdown to its end, `jugador` acting before every frame.
Resultado Jugar(DuelRig& rig, const Jugador& jugador) {
    Resultado resultado;
    for (; resultado.segundos < kLimite && !rig.game().terminado(); resultado.segundos += 1.0 / 30) {
        jugador(rig);
        rig.RunFrames(1);
    }
    resultado.humano = rig.game().PuntosAbajo();
    resultado.cpu = rig.game().PuntosArriba();
    return resultado;
}

void Quieto(DuelRig&) {}

// Taps nine frames (0.3 s) after the signal shows, never at a decoy.
Jugador Certero() {
    auto frames = std::make_shared<int>(0);
    return [frames](DuelRig& rig) {
        *frames = rig.game().disparoValido ? *frames + 1 : 0;
        if (*frames == 9) {
            rig.TouchDown(1, DuelRig::EnMitad(Side::Bottom));
        } else if (*frames == 10) {
            rig.TouchUp(1);
        }
    };
}

Resultado JugarSolo(unsigned seed, const Jugador& jugador) {
    FrameRigOptions options;
    options.seed = seed;
    DuelRig rig(options);
    rig.Play(ModoJuego::Solo);
    return Jugar(rig, jugador);
}

TEST(DuelStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingFromTheMenuAndHomeLeadsBack) {
    DuelRig rig;
    ASSERT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Duelo");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Duel");
    const Resultado resultado = Jugar(rig, Quieto);
    EXPECT_TRUE(rig.game().terminado());
    EXPECT_EQ(resultado.cpu, 3);
    ASSERT_TRUE(rig.RunUntilActive("BtnHome", 8));
    EXPECT_EQ(rig.game().ventanaFin->DumpSection()["crown"], 2);
    EXPECT_EQ(rig.PressHome(), kMenuScene);
}

TEST(DuelStrengthTest, OverSeedsTheComputerBeatsAnIdlePlayerAndLosesToASharpOne) {
    int ganaCpu = 0, ganaCertero = 0;
    const unsigned semillas[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (unsigned seed : semillas) {
        const Resultado quieto = JugarSolo(seed, Quieto);
        const Resultado certero = JugarSolo(seed, Certero());
        ganaCpu += quieto.cpu > quieto.humano ? 1 : 0;
        ganaCertero += certero.humano > certero.cpu ? 1 : 0;
        std::printf(
            "[ figures  ] seed %u: doing nothing %d-%d in %.0f s; firing 0.3 s after the signal %d-%d in %.0f s\n",
            seed, quieto.humano, quieto.cpu, quieto.segundos, certero.humano, certero.cpu, certero.segundos);
    }
    std::printf("[ figures  ] the computer beat the idle player in %d of 8, the sharp player beat it in %d of 8\n",
                ganaCpu, ganaCertero);
    EXPECT_EQ(ganaCpu, 8);
    EXPECT_GE(ganaCertero, 6);
}

}  // namespace
}  // namespace duo
