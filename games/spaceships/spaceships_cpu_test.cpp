// The computer against scripted players, from the menu, over several seeds: it beats a player who does
// nothing, and a player who raises the shield 0.4 s before each impact beats it on some seeds. The
// figures are printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/spaceships/spaceships_test_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::NavesRig;

constexpr double kLimite = 300;  // seconds: far more than any match lasts
constexpr unsigned kSemillas = 8;

struct Resultado {
    bool ganaHumano = false;
    double segundos = 0;
    float energiaGanador = 0;
};

// From the menu into a match against the computer, then `jugador` every frame until the end window.
Resultado JugarSolo(NavesRig& rig, const std::function<void(NavesRig&)>& jugador) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Espacio");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/NavesEscudos_3D");
    EXPECT_TRUE(rig.RunUntilRunning());
    Resultado resultado;
    for (; resultado.segundos < kLimite && !rig.game().terminado(); resultado.segundos += 1.0 / 30) {
        jugador(rig);
        rig.RunFrames(1);
    }
    EXPECT_TRUE(rig.game().terminado());
    resultado.ganaHumano = rig.game().PuntosAbajo() == 1;
    resultado.energiaGanador = rig.nave(resultado.ganaHumano ? 2 : 1).energiaAct;
    EXPECT_TRUE(rig.RunUntilEndWindow(2));
    return resultado;
}

// Holds the bottom half while an asteroid flying at ship 2 will touch it within kAntelacion seconds.
void EscudoJusto(NavesRig& rig) {
    constexpr float kAntelacion = 0.4f;
    const glm::vec2 nave(rig.nave(2).transform().position());
    bool cerca = false;
    for (const Ctrl_Asteroide3D* roca : rig.asteroides()) {
        const glm::vec2 at(roca->transform().position());
        const glm::vec2 v = roca->GetComponent<engine::Rigidbody2D>()->velocity();
        if (v.y >= 0) continue;
        const float contacto = naves::kRadioNave + naves::kRadioAsteroide * roca->transform().localScale().x;
        cerca = cerca || (glm::distance(at, nave) - contacto) / glm::length(v) <= kAntelacion;
    }
    const bool abajo = rig.input().FindTouch(1) != nullptr;
    if (cerca && !abajo) rig.Sostener(2, 1);
    if (!cerca && abajo) rig.TouchUp(1);
}

TEST(NavesCpuTest, TheComputerBeatsAPlayerWhoDoesNothingAndAPlayerWhoShieldsJustInTimeBeatsItOnSomeSeeds) {
    int ganaQuieto = 0, ganaJusto = 0;
    double duraQuieto = 0, duraJusto = 0;
    for (unsigned semilla = 1; semilla <= kSemillas; ++semilla) {
        FrameRigOptions options;
        options.seed = semilla;
        Resultado quieto, justo;
        {
            NavesRig rig(options);
            quieto = JugarSolo(rig, [](NavesRig&) {});
        }
        {
            NavesRig rig(options);
            justo = JugarSolo(rig, EscudoJusto);
        }
        ganaQuieto += quieto.ganaHumano;
        ganaJusto += justo.ganaHumano;
        duraQuieto += quieto.segundos;
        duraJusto += justo.segundos;
        std::printf(
            "[ figures  ] seed %u: doing nothing %s in %.1f s (winner's energy %.1f); shielding 0.4 s "
            "early %s in %.1f s (winner's energy %.1f)\n",
            semilla, quieto.ganaHumano ? "wins" : "loses", quieto.segundos, quieto.energiaGanador,
            justo.ganaHumano ? "wins" : "loses", justo.segundos, justo.energiaGanador);
    }
    std::printf(
        "[ figures  ] over %u seeds: doing nothing wins %d (matches of %.1f s on average), shielding "
        "0.4 s early wins %d (%.1f s)\n",
        kSemillas, ganaQuieto, duraQuieto / kSemillas, ganaJusto, duraJusto / kSemillas);
    EXPECT_EQ(ganaQuieto, 0);
    EXPECT_GE(ganaJusto, 1);
}

TEST(NavesCpuTest, TheEndWindowLeadsBackToTheMenu) {
    NavesRig rig;
    JugarSolo(rig, [](NavesRig&) {});
    ASSERT_TRUE(rig.RunUntilActive("BtnHome", 7));
    EXPECT_EQ(rig.PressHome(), kMenuScene);
}

}  // namespace
}  // namespace duo
