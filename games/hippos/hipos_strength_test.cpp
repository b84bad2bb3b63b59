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

// A player who bites whenever one of the balls in play will be inside their hippo's mouth while it is
// open (where its speed takes it by then): a finger down for one frame, then up.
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
        for (const Ctrl_PelotaHipo* pelota : rig.pelotasEnJuego()) {
            const glm::vec2 at(pelota->transform().position());
            const glm::vec2 v = pelota->body()->velocity();
            for (const float t : {hipos::kAbre, hipos::kCierra})
                if (HiposRig::AlAlcance(iJugador_, at + v * t)) {
                    rig.TouchDown(finger_, HiposRig::EnMitad(iJugador_));
                    abajo_ = true;
                    return;
                }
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

// Plays a Solo match from the menu on each seed with `jugar` as the bottom player; answers the human's wins.
int GanaContraLaCpu(const char* quien, const std::function<void(HiposRig&)>& jugar) {
    int gana = 0;
    double dura = 0;
    for (unsigned semilla = 1; semilla <= kSemillas; ++semilla) {
        HiposRig rig(Semilla(semilla));
        const Resultado r = Jugar(rig, "Btn1Player", jugar);
        gana += r.abajo > r.arriba;
        dura += r.segundos;
        std::printf(
            "[ figures  ] seed %u, %s: %d-%d (the human's points first) in %.1f s, %d bites against the "
            "computer's %d\n",
            semilla, quien, r.abajo, r.arriba, r.segundos, r.bocadosAbajo, r.bocadosArriba);
    }
    std::printf("[ figures  ] %s wins %d of %u, in %.1f s a match\n", quien, gana, kSemillas, dura / kSemillas);
    return gana;
}

TEST(HiposStrengthTest, TheComputerBeatsAPlayerWhoDoesNothing) {
    EXPECT_EQ(GanaContraLaCpu("doing nothing", [](HiposRig&) {}), 0);
}

TEST(HiposStrengthTest, APlayerWhoBitesWhenABallIsInReachBeatsTheComputer) {
    EXPECT_GE(GanaContraLaCpu("biting on a ball in reach", Atento(2, 1)), static_cast<int>(kSemillas) - 1);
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
            EXPECT_EQ(rig.PressHome(), kMenuScene);
        }
    }
    std::printf("[ figures  ] two players over %u seeds: %.1f s a match, the longest %.1f s\n", kSemillas,
                total / kSemillas, masLarga);
    EXPECT_LT(masLarga, 180);
}

}  // namespace
}  // namespace duo
