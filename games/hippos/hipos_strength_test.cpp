// The computer against scripted players, from the menu, over several seeds: it beats a player who does
// nothing, and a player who bites whenever a ball is within its hippo's reach beats it. Two such players
// against each other show how long a match lasts. The figures are printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/hippos/hipos_test_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::HiposRig;

constexpr double kLimite = 400;  // seconds: far more than any match lasts
constexpr unsigned kSemillas = 6;
constexpr double kFrame = 1.0 / 30;

struct Resultado {
    int arriba = 0, abajo = 0;
    double segundos = 0;
    int bocadosArriba = 0, bocadosAbajo = 0;
};

// A player who bites whenever one of the balls in play is inside their hippo's mouth as it lunges: a
// finger down for one frame, then up.
class Atento {
public:
    Atento(int iJugador, int finger) : iJugador_(iJugador), finger_(finger) {}
    void operator()(HiposRig& rig) {
        if (abajo_) {
            rig.TouchUp(finger_);
            abajo_ = false;
            return;
        }
        if (rig.hipo(iJugador_).comiendo) return;
        for (const Ctrl_PelotaHipo* pelota : rig.pelotasEnJuego())
            if (HiposRig::AlAlcance(iJugador_, glm::vec2(pelota->transform().position()))) {
                rig.TouchDown(finger_, HiposRig::EnMitad(iJugador_));
                abajo_ = true;
                return;
            }
    }

private:
    int iJugador_, finger_;
    bool abajo_ = false;
};

// From the menu into a match in `boton`'s mode, then `jugar` every frame until the match ends.
Resultado Jugar(HiposRig& rig, const char* boton, const std::function<void(HiposRig&)>& jugar) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Hipopotamos");
    rig.Press(boton);
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Hipopotamos");
    EXPECT_TRUE(rig.RunUntilRunning());
    Resultado r;
    for (; r.segundos < kLimite && !rig.game().terminado(); r.segundos += kFrame) {
        jugar(rig);
        rig.RunFrames(1);
    }
    EXPECT_TRUE(rig.game().terminado());
    r.arriba = rig.game().PuntosArriba();
    r.abajo = rig.game().PuntosAbajo();
    r.bocadosArriba = rig.hipo(1).bocados();
    r.bocadosAbajo = rig.hipo(2).bocados();
    EXPECT_TRUE(rig.RunUntilEndWindow(2));
    return r;
}

FrameRigOptions Semilla(unsigned semilla) {
    FrameRigOptions options;
    options.seed = semilla;
    return options;
}

TEST(HiposStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndLosesToOneWhoBitesWhenABallIsInReach) {
    int ganaQuieto = 0, ganaAtento = 0;
    double duraQuieto = 0, duraAtento = 0;
    for (unsigned semilla = 1; semilla <= kSemillas; ++semilla) {
        Resultado quieto, atento;
        {
            HiposRig rig(Semilla(semilla));
            quieto = Jugar(rig, "Btn1Player", [](HiposRig&) {});
        }
        {
            HiposRig rig(Semilla(semilla));
            atento = Jugar(rig, "Btn1Player", Atento(2, 1));
        }
        ganaQuieto += quieto.abajo > quieto.arriba;
        ganaAtento += atento.abajo > atento.arriba;
        duraQuieto += quieto.segundos;
        duraAtento += atento.segundos;
        std::printf(
            "[ figures  ] seed %u: doing nothing %d-%d for the computer in %.1f s (%d bites); biting on a ball "
            "in reach %d-%d in %.1f s (%d bites against the computer's %d)\n",
            semilla, quieto.arriba, quieto.abajo, quieto.segundos, quieto.bocadosArriba, atento.abajo, atento.arriba,
            atento.segundos, atento.bocadosAbajo, atento.bocadosArriba);
    }
    std::printf(
        "[ figures  ] over %u seeds: doing nothing wins %d (%.1f s a match), biting on a ball in reach wins %d "
        "(%.1f s)\n",
        kSemillas, ganaQuieto, duraQuieto / kSemillas, ganaAtento, duraAtento / kSemillas);
    EXPECT_EQ(ganaQuieto, 0);
    EXPECT_GE(ganaAtento, static_cast<int>(kSemillas) - 1);
}

TEST(HiposStrengthTest, TwoPlayersWhoBiteOnABallInReachFinishWellWithinThreeMinutesAndHomeLeadsToTheMenu) {
    double masLarga = 0, total = 0;
    for (unsigned semilla = 1; semilla <= kSemillas; ++semilla) {
        HiposRig rig(Semilla(semilla));
        Atento abajo(2, 1), arriba(1, 2);
        const Resultado r = Jugar(rig, "Btn2Players", [&](HiposRig& h) {
            abajo(h);
            arriba(h);
        });
        masLarga = std::max(masLarga, r.segundos);
        total += r.segundos;
        std::printf("[ figures  ] seed %u, two players: %d-%d (top-bottom) in %.1f s\n", semilla, r.arriba, r.abajo,
                    r.segundos);
        if (semilla == 1) {
            ASSERT_TRUE(rig.RunUntilActive("BtnHome", 7));
            rig.Press("BtnHome");
            rig.RunFrames(2);
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMenuScene);
        }
    }
    std::printf("[ figures  ] two players over %u seeds: %.1f s a match, the longest %.1f s\n", kSemillas,
                total / kSemillas, masLarga);
    EXPECT_LT(masLarga, 180);
}

}  // namespace
}  // namespace duo
