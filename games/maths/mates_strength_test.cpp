// The computer against scripted players, from the menu, over several seeds: it beats a player who does
// nothing, and loses to one who presses every true statement within a second (before it can). The
// figures are printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "frame/scene_names.hpp"
#include "games/maths/mates_test_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::MatesRig;

constexpr unsigned kSemillas = 20;
constexpr double kLimite = 600;  // seconds of match; a match that lasts longer fails

struct Resultado {
    int humano = 0, cpu = 0;
    double segundos = 0;
};

// The human's move each frame, given the seconds the open statement has been showing (< 0: none open).
using Jugador = std::function<void(MatesRig&, float abierto)>;

Resultado JugarSolo(unsigned seed, const Jugador& jugador) {
    FrameRigOptions options;
    options.seed = seed;
    MatesRig rig(options);
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Mates");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Mates");
    EXPECT_TRUE(rig.RunUntilRunning());
    Resultado r;
    for (; r.segundos < kLimite && !rig.game().terminado(); r.segundos += 1.0 / 30) {
        const Ctrl_GameMates& game = rig.game();
        jugador(rig, game.ejercicioAbierto() ? game.tPregunta - game.tiempoRestante() : -1);
        rig.RunFrames(1);
    }
    EXPECT_TRUE(rig.game().terminado()) << "seed " << seed;
    r.humano = rig.game().PuntosAbajo();
    r.cpu = rig.game().PuntosArriba();
    return r;
}

struct Cifras {
    int victoriasCpu = 0;
    double segundos = 0, masLarga = 0;
};

Cifras Jugar(const char* quien, const Jugador& jugador) {
    Cifras cifras;
    for (unsigned seed = 1; seed <= kSemillas; ++seed) {
        const Resultado r = JugarSolo(seed, jugador);
        cifras.victoriasCpu += r.cpu > r.humano;
        cifras.segundos += r.segundos;
        cifras.masLarga = std::max(cifras.masLarga, r.segundos);
    }
    std::printf("[ figures  ] %s: the computer wins %d of %u matches; %.0f s a match on average, %.0f s at most\n", quien,
                cifras.victoriasCpu, kSemillas, cifras.segundos / kSemillas, cifras.masLarga);
    return cifras;
}

// Presses every true statement `reaccion` seconds after it shows, and never a false one.
Jugador PulsaLosCiertos(float reaccion) {
    return [reaccion](MatesRig& rig, float abierto) {
        if (abierto >= reaccion && rig.game().ejercicioCorrecto) rig.game().ClickEjercicio(1);
    };
}

TEST(MatesStrengthTest, TheComputerBeatsAPlayerWhoDoesNothing) {
    const Cifras cifras = Jugar("doing nothing", [](MatesRig&, float) {});
    // Its wrong presses on false statements (a fifth of them) hand an idle player a point now and then,
    // so it wins most matches rather than all: about four in five by the rates.
    EXPECT_GT(cifras.victoriasCpu, static_cast<int>(kSemillas) / 2);
}

TEST(MatesStrengthTest, APlayerWhoPressesEveryTrueStatementWithinASecondWinsEveryMatch) {
    const Cifras cifras = Jugar("pressing every true statement after 0.8 s", PulsaLosCiertos(0.8f));
    EXPECT_EQ(cifras.victoriasCpu, 0);
    Jugar("pressing every true statement after 2.2 s", PulsaLosCiertos(2.2f));
}

}  // namespace
}  // namespace duo
