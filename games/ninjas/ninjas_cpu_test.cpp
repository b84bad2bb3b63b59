// The computer against scripted players, from the menu, over several seeds: it beats a player who does
// nothing, and a player who jumps every spike 0.3 s before it would touch beats it. The figures are
// printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "frame/scene_names.hpp"
#include "games/ninjas/ninjas_test_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::NinjasRig;

constexpr double kLimite = 120;  // seconds: more than a match can last (60 s and 20 s of extra time)
constexpr unsigned kSemillas = 8;

// One match's outcome, with the human on the bottom side and the computer on the top one.
struct Resultado {
    bool ganaHumano = false;
    double segundos = 0;
    int monedasHumano = 0, monedasCpu = 0;
    int pinchosHumano = 0, pinchosCpu = 0;
};

// From the menu into a match against the computer, then `jugador` every frame until the match ends.
Resultado JugarSolo(NinjasRig& rig, const std::function<void(NinjasRig&)>& jugador) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Ninjas");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Ninjas");
    EXPECT_TRUE(rig.RunUntilRunning());
    Resultado resultado;
    // Time is counted in frames of 1/30 s, so the limit is about 3600 turns; a match still going
    // then leaves the loop and fails the check below.
    for (; resultado.segundos < kLimite && !rig.game().terminado(); resultado.segundos += 1.0 / 30) {
        jugador(rig);
        rig.RunFrames(1);
    }
    EXPECT_TRUE(rig.game().terminado());
    EXPECT_TRUE(rig.RunUntilEndWindow(2));
    // Only a crown of 1 counts as the bottom player's win; any other value is recorded as not won.
    resultado.ganaHumano = rig.game().ventanaFin->DumpSection()["crown"] == 1;
    resultado.monedasHumano = rig.ninja(Side::Bottom).iMonedas;
    resultado.monedasCpu = rig.ninja(Side::Top).iMonedas;
    resultado.pinchosHumano = rig.ninja(Side::Bottom).numPinchazos;
    resultado.pinchosCpu = rig.ninja(Side::Top).numPinchazos;
    return resultado;
}

// Jumps whenever spikes at the ninja's height will touch it within 0.3 s.
void SaltaCadaPincho(NinjasRig& rig) {
    constexpr float kAntelacion = 0.3f;
    const Ctrl_Ninja& ninja = rig.ninja(Side::Bottom);
    // The finger's state is read before it is lifted, so a frame that lifts it never presses
    // again. Each jump is thus a press on one frame and a release on the next.
    const bool dedo = rig.input().FindTouch(1) != nullptr;
    if (dedo) rig.TouchUp(1);
    // Saltar refuses a tap during a jump, so pressing then would only waste the touch.
    if (!dedo && !ninja.saltando && rig.HastaPinchos(Side::Bottom) <= kAntelacion)
        rig.TouchDown(1, NinjasRig::EnMitad(Side::Bottom));
}

void Imprimir(const char* quien, unsigned semilla, const Resultado& r) {
    // Anything but a human win is printed as "loses".
    std::printf("[ figures  ] seed %u, %s: %s in %.1f s, coins %d (hit %d times) against the computer's %d (hit %d)\n",
                semilla, quien, r.ganaHumano ? "wins" : "loses", r.segundos, r.monedasHumano, r.pinchosHumano,
                r.monedasCpu, r.pinchosCpu);
}

TEST(NinjasCpuTest, TheComputerBeatsAPlayerWhoDoesNothingAndLosesToOneWhoJumpsEverySpikeInTime) {
    int ganaQuieto = 0, ganaSaltarin = 0, pinchosSaltarin = 0;
    double duraQuieto = 0, duraSaltarin = 0;
    std::vector<int> monedasCpu;
    for (unsigned semilla = 1; semilla <= kSemillas; ++semilla) {
        FrameRigOptions options;
        options.seed = semilla;
        Resultado quieto, saltarin;
        {
            // Each rig lives in its own block, so it is gone before the next is made. Both players
            // get the same options, hence the same seed, which keeps their results comparable.
            NinjasRig rig(options);
            quieto = JugarSolo(rig, [](NinjasRig&) {});
        }
        {
            NinjasRig rig(options);
            saltarin = JugarSolo(rig, SaltaCadaPincho);
        }
        Imprimir("doing nothing", semilla, quieto);
        Imprimir("jumping every spike 0.3 s ahead", semilla, saltarin);
        // The bool adds 1 for a win and 0 otherwise.
        ganaQuieto += quieto.ganaHumano;
        ganaSaltarin += saltarin.ganaHumano;
        pinchosSaltarin += saltarin.pinchosHumano;
        duraQuieto += quieto.segundos;
        duraSaltarin += saltarin.segundos;
    }
    std::printf(
        "[ figures  ] over %u seeds: doing nothing wins %d (matches of %.1f s on average); jumping every spike "
        "0.3 s ahead wins %d (%.1f s), hit %d times in all\n",
        kSemillas, ganaQuieto, duraQuieto / kSemillas, ganaSaltarin, duraSaltarin / kSemillas, pinchosSaltarin);
    EXPECT_EQ(ganaQuieto, 0);
    EXPECT_EQ(pinchosSaltarin, 0) << "every spike can be jumped";
    // The product comes first, so the integer sum is exact: 8 * 3 / 4 asks for at least 6 wins.
    EXPECT_GE(ganaSaltarin, static_cast<int>(kSemillas) * 3 / 4);  // 7 of the 8 when measured
}

TEST(NinjasCpuTest, TheComputerDecidesTwiceASecondOfPlayOnlyInSoloAndNotWhilePaused) {
    {
        NinjasRig rig;
        rig.Play(ModoJuego::Solo);
        ASSERT_TRUE(rig.RunUntilRunning());
        const Ctrl_CPUNinja& cpu = rig.cpu();
        std::vector<float> momentos;
        // 300 frames, which is 10 s at 30 frames a second.
        for (int frame = 0; frame < 10 * 30; ++frame) {
            rig.RunFrames(1);
            // numComprobaciones is compared with the times stored so far, so each new check is
            // noted on the frame it appears. Two checks in one frame would leave the list one
            // short, and the next frame would store the same time again, a gap of 0 that fails the
            // lower bound below.
            if (cpu.numComprobaciones != static_cast<int>(momentos.size())) momentos.push_back(cpu.fUltimaComprobacion);
        }
        // Two checks a second give about 20 in 10 s; 19 leaves room for one that falls outside the
        // window.
        ASSERT_GE(momentos.size(), 19u);
        for (std::size_t i = 1; i < momentos.size(); ++i) {
            EXPECT_GE(momentos[i] - momentos[i - 1], cpu.frecuenciaComprobacion - 1e-3f);
            // A check can only happen on a frame, so it may come up to one frame (0.033 s) late;
            // 0.04 allows that and little more.
            EXPECT_LE(momentos[i] - momentos[i - 1], cpu.frecuenciaComprobacion + 0.04f);
        }
        rig.PressKey(engine::KeyCode::Escape);
        ASSERT_TRUE(rig.game().pausado());
        // Taken after the pause has begun, so any later check, however soon, breaks the equality.
        const int antes = cpu.numComprobaciones;
        rig.RunSeconds(5);
        EXPECT_EQ(cpu.numComprobaciones, antes);
    }
    // A fresh rig starts the count at 0, so the last check covers the two-player match alone.
    NinjasRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.RunSeconds(5);
    EXPECT_EQ(rig.cpu().numComprobaciones, 0) << "against a human the top ninja is the human's";
}

}  // namespace
}  // namespace duo
