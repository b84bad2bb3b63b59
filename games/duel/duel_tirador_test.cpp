// The gunslingers: which touches fire, when taps do nothing, the computer's reactions, the dizzy display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_element.hpp"
#include "games/duel/ctrl_duelo_mareado.hpp"
#include "games/duel/duel_test_rig.hpp"

namespace duo {
namespace {

using testing::DuelRig;
using testing::FrameRigOptions;

// A touch point and the half it should count for; an empty mitad means neither side may claim it.
struct CasoToque {
    glm::vec2 donde;
    std::optional<Side> mitad;
};

TEST(DuelTiradorTest, ATouchBelongsToTheHalfItIsStrictlyInUnlessItIsOnAButton) {
    DuelRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    const glm::vec2 pausa = rig.FindElement("BtnPause")->ScreenCenter();
    // The line between the halves is y = 960 and belongs to nobody: one pixel above it is Top, one
    // below is Bottom. The last two points lie in the top half but on the pause button, its centre
    // and 30 pixels higher, so the button has to win over the half.
    const CasoToque casos[] = {
        {{540, 960}, std::nullopt},
        {{540, 961}, Side::Top},
        {{540, 959}, Side::Bottom},
        {{30, 1900}, Side::Top},
        {{1050, 20}, Side::Bottom},
        {pausa, std::nullopt},
        {pausa + glm::vec2(0, 30), std::nullopt},
    };
    for (const CasoToque& caso : casos) {
        SCOPED_TRACE(::testing::Message() << caso.donde.x << ", " << caso.donde.y);
        // The touch is built by hand and put straight to TouchDentroArea, so no frame runs and no
        // shot can disturb the next case.
        const engine::Touch touch{
            .fingerId = 1, .phase = engine::TouchPhase::Began, .position = caso.donde, .deltaPosition = {0, 0}};
        // Both sides are asked about each touch. An empty optional equals neither side, so those
        // cases expect false twice; the others expect true exactly once.
        for (const Side side : {Side::Bottom, Side::Top})
            EXPECT_EQ(rig.tirador(side).TouchDentroArea(touch), caso.mitad == side);
    }
}

TEST(DuelTiradorTest, AFingerFiresOnlyAsItGoesDownAndOnlyWhileItsRoundIsInPlay) {
    DuelRig rig;
    rig.Play(ModoJuego::MultiLocal);
    // Down during the countdown and held through the signal: it never fires.
    rig.TouchDown(1, DuelRig::EnMitad(Side::Bottom));
    // With no decoys given, the word list holds the signal alone.
    ASSERT_TRUE(rig.NextRound({}));
    ASSERT_TRUE(rig.RunUntilSignal(4));
    // A second is ten times the 0.1 s between a tap and its shot, so a shot from the held finger
    // would have ended the round by now.
    rig.RunSeconds(1);
    EXPECT_TRUE(rig.game().iniciado());
    EXPECT_TRUE(rig.tirador(Side::Bottom).anim->IsInState("Listo"));
    // The finger has to come up first, because Shoot taps the bottom half with this same finger 1.
    rig.TouchUp(1);
    rig.RunFrames(1);

    // Paused: taps do nothing; after the resume one fires.
    rig.PressKey(engine::KeyCode::Escape);
    rig.Shoot(Side::Bottom);
    rig.RunSeconds(0.5);
    EXPECT_EQ(rig.game().PuntosAbajo(), 0);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(rig.game().iniciado());
    // A tap, and the pause in the tenth of a second before its shot: the shot waits for the resume.
    rig.TapHalf(Side::Bottom);
    // TapHalf has already used two frames of the 0.1 s draw, about 0.067 s, so the key goes down
    // for the very next frame to get the pause in before the shot.
    rig.input().KeyDown(engine::KeyCode::Escape);
    rig.RunFrames(1);
    rig.input().KeyUp(engine::KeyCode::Escape);
    rig.RunSeconds(1);
    EXPECT_EQ(rig.game().PuntosAbajo(), 0);
    EXPECT_TRUE(rig.game().pausado());
    rig.PressKey(engine::KeyCode::Escape);
    // No frames are run here beyond those of the key press, so the held shot must go off almost at
    // once after the resume.
    EXPECT_EQ(rig.game().PuntosAbajo(), 1);
    EXPECT_TRUE(rig.tirador(Side::Bottom).anim->IsInState("Disparo"));

    // During the hit show and the countdown: nothing, and no draw waits for the next round.
    for (int tap = 0; tap < 20; ++tap) rig.Shoot(tap % 2 == 0 ? Side::Bottom : Side::Top);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.CountdownShowing(); }, 4));
    rig.Shoot(Side::Top);
    ASSERT_TRUE(rig.NextRound({}));
    // Two frames of the new round give a draw left over from the earlier taps the chance to show
    // itself in the animator.
    rig.RunFrames(2);
    EXPECT_TRUE(rig.tirador(Side::Top).anim->IsInState("Listo"));
    EXPECT_TRUE(rig.tirador(Side::Bottom).anim->IsInState("Listo"));
    // Only the shot that waited through the pause has scored; the taps after it added nothing to
    // either side.
    EXPECT_EQ(rig.game().PuntosAbajo() + rig.game().PuntosArriba(), 1);
}

// The seconds from each word shown to the computer's shot being judged, over Solo rounds of the words
// given, with a player who does nothing.
struct Reacciones {
    // Each time is filed by the word that was showing last when the round stopped.
    std::vector<double> senal, decoy;
    // Counts the decoys that appeared, fired at or not, so that it can serve as the divisor of the
    // firing rate.
    int decoysVistos = 0;
    bool disparoEnCuentaAtras = false;
};

// Plays up to `rondas` rounds and times the computer from outside, by watching the word appear and
// the round stop. It may return fewer times than rounds, when the match ends early or a round does
// not start within 12 s.
Reacciones Medir(unsigned seed, std::vector<std::string> decoys, int rondas) {
    FrameRigOptions options;
    options.seed = seed;
    DuelRig rig(options);
    rig.Play(ModoJuego::Solo);
    Reacciones medidas;
    for (int ronda = 0; ronda < rondas && !rig.game().terminado(); ++ronda) {
        if (!rig.NextRound(decoys, 12)) break;
        double desde = 0;
        bool senal = false, antes = false;
        // The cap is 600 frames, 20 s at 30 frames a second, so a round in which nobody fires
        // cannot hang the test.
        for (int frame = 0; frame < 30 * 20 && rig.game().iniciado(); ++frame) {
            const bool ahora = rig.WordShowing();
            // Only the change from hidden to shown restarts the clock and reads the kind of word,
            // so a word that stays up for many frames is counted once.
            if (ahora && !antes) {
                desde = 0;
                senal = rig.game().disparoValido;
                medidas.decoysVistos += senal ? 0 : 1;
            }
            antes = ahora;
            rig.RunFrames(1);
            desde += 1.0 / 30;
        }
        (senal ? medidas.senal : medidas.decoy).push_back(desde);
        // Plays through the hit show and the countdown up to the next round or the end of the
        // match. The countdown is sampled before the frame and the animator after it, so a shot
        // begun in the countdown's last frame is caught too.
        while (!rig.game().terminado() && !rig.game().iniciado()) {
            const bool enCuentaAtras = rig.CountdownShowing();
            rig.RunFrames(1);
            if (enCuentaAtras && rig.tirador(Side::Top).anim->IsInState("Disparo")) medidas.disparoEnCuentaAtras = true;
        }
    }
    return medidas;
}

TEST(DuelTiradorTest, TheComputerAnswersTheSignalInAThirdOfASecondToOneAndAHalfAndNeverInTheCountdown) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        const Reacciones medidas = Medir(seed, {}, 3);
        EXPECT_FALSE(medidas.disparoEnCuentaAtras);
        // The idle player loses every round and three points end the match, so each seed gives
        // exactly three times.
        EXPECT_EQ(medidas.senal.size(), 3u);
        for (double t : medidas.senal) {
            // Times are counted in whole frames, so the limits allow one frame below and two
            // above: about 0.317 s to 1.667 s.
            EXPECT_GE(t, 0.35 - 1.0 / 30);
            EXPECT_LE(t, 1.6 + 2.0 / 30);
        }
    }
}

TEST(DuelTiradorTest, TheComputerFiresAtAboutOneDecoyInFiveAndAlwaysWhileItShows) {
    Reacciones todas;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        const Reacciones medidas = Medir(seed, {"Smoke", "Sheep", "Shoe"}, 6);
        todas.decoysVistos += medidas.decoysVistos;
        todas.decoy.insert(todas.decoy.end(), medidas.decoy.begin(), medidas.decoy.end());
    }
    // The divisor is the decoys seen, not those listed: a shot at the first of three ends the
    // round and the other two never show. Six seeds of six rounds show 108 decoys at most, hence
    // the wide limits below.
    const double frecuencia = static_cast<double>(todas.decoy.size()) / todas.decoysVistos;
    std::printf("[ figures  ] the computer fired at %zu of %d decoys (%.2f)\n", todas.decoy.size(), todas.decoysVistos,
                frecuencia);
    EXPECT_GT(frecuencia, 0.1);
    EXPECT_LT(frecuencia, 0.35);
    for (double t : todas.decoy) EXPECT_LT(t, 1.6 + 2.0 / 30);  // a decoy shows for 2.5 s
}

TEST(DuelTiradorTest, TheBeatenGunslingerFallsThenTheDustThenTheDizzyDisplaySpins) {
    DuelRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.NextRound({}));
    ASSERT_TRUE(rig.RunUntilSignal(4));
    rig.Shoot(Side::Top);
    Ctrl_DueloTirador& caido = rig.tirador(Side::Bottom);
    // The checks fall about 0.35, 0.45 and 0.55 s after the judged shot, so the dust must start
    // between the first two and the dizzy display between the last two.
    rig.RunSeconds(0.35);
    EXPECT_FALSE(caido.partPolvo->activeSelf());
    rig.RunSeconds(0.1);
    EXPECT_TRUE(caido.partPolvo->activeSelf());
    EXPECT_FALSE(caido.goMareado->activeSelf());
    rig.RunSeconds(0.1);
    ASSERT_TRUE(caido.goMareado->activeSelf());
    auto& mareo = *caido.goMareado->GetComponent<Ctrl_DueloMareado>();
    const auto giro = [](const engine::Ref<engine::GameObject>& imagen) {
        return imagen->transform().localEulerAngles().z;
    };
    const float espiral = giro(mareo.imgEspiral1), estrellas = giro(mareo.imgEstrellas);
    rig.RunFrames(3);  // a tenth of a second: 18 degrees
    // The remainder brings the difference into -180 to 180, so a turn past the full circle still
    // reads right: from 350 to 8 degrees is -342, which becomes 18. The stars turn the opposite
    // way at the same speed.
    EXPECT_NEAR(std::remainder(giro(mareo.imgEspiral1) - espiral, 360.0f), 18, 0.01);
    EXPECT_NEAR(std::remainder(giro(mareo.imgEstrellas) - estrellas, 360.0f), -18, 0.01);
    rig.PressKey(engine::KeyCode::Escape);
    // Read after the key press, since the spiral may still turn during the frames that the press
    // itself takes.
    const float quieta = giro(mareo.imgEspiral1);
    rig.RunSeconds(1);
    EXPECT_NEAR(giro(mareo.imgEspiral1), quieta, 0.01);  // paused: still
}

}  // namespace
}  // namespace duo
