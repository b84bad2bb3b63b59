// The match: goals, the re-serve, the end, the hit sound, the possession limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/audio_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "games/airhockey/hockey_test_rig.hpp"
#include "match/ctrl_cuenta_atras.hpp"
#include "match/ctrl_pausa.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::HockeyRig;

// GoogleTest builds a new fixture for each test, so each one plays in its own rig with its own
// match and score.
class HockeyMatchTest : public ::testing::Test {
protected:
    // Returns with the puck in play: the first countdown and the serve delay are already over.
    // Tests about those phases call rig.Play themselves instead.
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    bool CountdownShowing() { return rig.game().ctrlCuentaAtras->gameObject().activeSelf(); }
    // Side 1 is the top and 2 the bottom, as for goals and mallets. The point is read from the
    // game's own reference, so the tests hold no coordinates of their own.
    glm::vec2 ServePoint(int lado) {
        return glm::vec2((lado == 1 ? rig.game().posIni1 : rig.game().posIni2)->transform().position());
    }
    // Counts the effect sources playing this clip right now. Empty slots in the pool are skipped,
    // and a sound that has ended no longer counts.
    int SoundsOf(const engine::AudioClipRef& clip) {
        const auto& sources = AudioManager::Instance->fxSources_;
        return static_cast<int>(std::count_if(sources.begin(), sources.end(), [&](const SourceRef& s) {
            return s && s->clip == clip && s->isPlaying();
        }));
    }

    HockeyRig rig;
};

TEST_F(HockeyMatchTest, FirstRunShowsNoughtsAndHoldsThePuckOffTheTableOnAServePoint) {
    rig.Play(ModoJuego::MultiLocal);
    EXPECT_EQ(rig.TextOf("PuntosArriba"), "0");
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "0");
    EXPECT_FALSE(rig.puck().gameObject().activeSelf());
    const glm::vec2 at = rig.puckBody().position();
    // Which side serves first depends on the seed, so either point is right.
    EXPECT_TRUE(at == ServePoint(1) || at == ServePoint(2));
    EXPECT_TRUE(CountdownShowing());
    ASSERT_TRUE(rig.RunUntil([&] { return rig.puck().gameObject().activeSelf(); }, 4));
    EXPECT_FALSE(rig.game().iniciado());  // the serve delay
    // The serve delay is bracketed: 0.4 s after the puck appears play is still held, and at 0.55 s
    // it has begun.
    rig.RunSeconds(0.4);
    EXPECT_FALSE(rig.game().iniciado());
    rig.RunSeconds(0.15);
    EXPECT_TRUE(rig.game().iniciado());
}

// For each goal: who scores, which label, which serve point, and the colour of the burst.
struct GoalCase {
    // The goal the puck goes into, so the point belongs to the other side: 1 is the top goal, and
    // scoring there adds to abajo.
    int porteria;
    int arriba, abajo;  // the score after it
    engine::Color burst;
};

TEST_F(HockeyMatchTest, AGoalScoresForTheOtherSideAndTheSideThatConcededServesAfterACountdown) {
    for (const GoalCase& c : {GoalCase{1, 0, 1, {1, 0, 0, 1}}, GoalCase{2, 1, 1, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(c.porteria);
        // Only the first case starts a match. The second goes on with the same one, which is why
        // its expected score is 1-1 and not 1-0.
        if (c.porteria == 1) Start();
        ASSERT_TRUE(rig.ScoreInto(c.porteria));
        EXPECT_EQ(rig.game().PuntosArriba(), c.arriba);
        EXPECT_EQ(rig.game().PuntosAbajo(), c.abajo);
        EXPECT_EQ(rig.TextOf("PuntosArriba"), std::to_string(c.arriba));
        EXPECT_EQ(rig.TextOf("PuntosAbajo"), std::to_string(c.abajo));
        const nlohmann::json dump = rig.game().DumpSection();
        EXPECT_EQ(dump["top"], c.arriba);
        EXPECT_EQ(dump["bottom"], c.abajo);
        EXPECT_FALSE(rig.game().iniciado());
        EXPECT_FALSE(rig.puck().gameObject().activeSelf());
        auto* burst = rig.engine().FindComponent<engine::ParticleSystem>();
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->startColor, c.burst);

        // The countdown is due 1 s after the goal: not there at 0.9 s, showing at 1.05 s.
        rig.RunSeconds(0.9);
        EXPECT_FALSE(CountdownShowing());
        rig.RunSeconds(0.15);
        EXPECT_TRUE(CountdownShowing());
        // The puck must already be on the conceding side's point while the countdown shows: after
        // a goal into 1, on point 1.
        EXPECT_EQ(rig.puckBody().position(), ServePoint(c.porteria));
        for (int lado : {1, 2}) EXPECT_EQ(rig.malletBody(lado).position(), glm::vec2(rig.mallet(lado).posObj));
        ASSERT_TRUE(rig.RunUntilRunning());
        EXPECT_EQ(rig.engine().FindComponent<engine::ParticleSystem>(), nullptr);  // gone 2 s after the goal
    }
}

TEST_F(HockeyMatchTest, TheGoalBannerCoversNoMalletAndIsGoneBeforeTheCountdown) {
    Start();
    ASSERT_TRUE(rig.ScoreInto(1));
    ASSERT_TRUE(rig.Find("AvisoArriba"));
    for (const char* copia : {"AvisoAbajo", "AvisoArriba"}) {
        const auto* label = rig.Find(copia)->GetComponent<engine::Text>();
        const glm::vec2 centro(label->transform().position());
        for (int lado : {1, 2}) {
            const glm::vec2 mazo = HockeyRig::ScreenOf(rig.malletBody(lado).position());
            // The label's half size is widened by 80 pixels each way, so the mallet can be tested
            // by its centre alone. It counts as covered only when it is too near on both axes.
            const bool cubre = std::abs(mazo.x - centro.x) < label->size.x / 2 + 80 &&
                               std::abs(mazo.y - centro.y) < label->size.y / 2 + 80;
            EXPECT_FALSE(cubre) << copia << " over mallet " << lado;
        }
    }
    ASSERT_TRUE(rig.RunUntil([&] { return CountdownShowing(); }, 2));
    EXPECT_FALSE(rig.Find("Aviso")) << "the banner has gone before the countdown's first number";
}

TEST_F(HockeyMatchTest, TheFifthGoalShowsAtOnceAndTheEndWindowOpensAboutTwoAndAHalfSecondsLaterWithNoCountdown) {
    Start();
    // One goal for the bottom side first, so that the final 5-1 shows if the two scores are ever
    // swapped.
    ASSERT_TRUE(rig.ScoreInto(1));
    for (int goal = 1; goal <= 5; ++goal) {
        // Play stops after each goal, so the next one has to wait for the re-serve.
        ASSERT_TRUE(rig.RunUntilRunning());
        ASSERT_TRUE(rig.ScoreInto(2));
    }
    EXPECT_EQ(rig.TextOf("PuntosArriba"), "5");
    bool countdown = false;
    // Looks after every single frame, since a countdown that came and went would escape one check
    // at the end.
    for (int frame = 0; frame < 72; ++frame) {  // 2.4 s
        rig.RunFrames(1);
        countdown = countdown || CountdownShowing();
    }
    EXPECT_FALSE(countdown);
    EXPECT_FALSE(rig.Find("pfVentanaFin"));
    rig.RunSeconds(0.2);
    ASSERT_TRUE(rig.Find("pfVentanaFin"));
    // The window numbers the players the other way round from the mallets: P2 is the top side,
    // whose mallet is number 1.
    EXPECT_EQ(rig.game().ventanaFin->puntosP2, 5);  // the top side's
    EXPECT_EQ(rig.game().ventanaFin->puntosP1, 1);
    EXPECT_FALSE(rig.puck().gameObject().activeSelf());
}

TEST_F(HockeyMatchTest, HitSoundsComeAtMostOncePerHalfSecondStrictly) {
    Start();
    const engine::AudioClipRef& golpe = rig.game().audioGolpe;
    // No frame runs between the two counts, so no sound can end in between and hide a new one.
    const auto hit = [&] {
        const int before = SoundsOf(golpe);
        rig.game().SonidoHolpe();
        return SoundsOf(golpe) > before;
    };
    EXPECT_TRUE(hit());
    rig.RunFrames(6);  // 0.2 s
    EXPECT_FALSE(hit());
    rig.RunFrames(9);  // exactly 0.5 s after the sound
    EXPECT_FALSE(hit());
    // The sixteenth frame is about 0.53 s after the sound. It also shows that the refused hits at
    // 0.2 and 0.5 s did not restart the wait.
    rig.RunFrames(1);
    EXPECT_TRUE(hit());
}

TEST_F(HockeyMatchTest, APuckBouncingOffTheWallsSoundsAndLeavingTheFieldOnlyWritesALogLine) {
    Start();
    const engine::AudioClipRef& golpe = rig.game().audioGolpe;
    rig.puckBody().SetPosition({3.5f, -2});
    // Fast enough to cover 4.5 units in the half second allowed, so it meets the right wall in
    // time.
    rig.puckBody().SetVelocity({9, 0});
    EXPECT_TRUE(rig.RunUntil([&] { return SoundsOf(golpe) > 0; }, 0.5));

    // Emptied first, so that the line found below can only come from this exit.
    engine::Log::ClearRecent();
    rig.puckBody().SetPosition({8, 0});  // beyond the wall, off the table
    rig.RunFrames(2);
    EXPECT_TRUE(engine::Log::Contains("Fuera campo"));
    EXPECT_TRUE(rig.game().iniciado());
    EXPECT_EQ(rig.game().PuntosArriba() + rig.game().PuntosAbajo(), 0);
}

TEST_F(HockeyMatchTest, APuckLeftInOneHalfTooLongIsServedByTheOtherSideWithNoPoint) {
    Start();
    rig.puckBody().SetPosition({2, -4});  // in the bottom half, out of both mallets' way
    rig.puckBody().SetVelocity({0, 0});
    // The limit lies between the two checks, at 6.9 and 7.1 s.
    rig.RunSeconds(6.9);
    EXPECT_TRUE(rig.puck().gameObject().activeSelf());
    rig.RunSeconds(0.2);
    EXPECT_FALSE(rig.puck().gameObject().activeSelf());
    EXPECT_FALSE(rig.game().iniciado());
    ASSERT_TRUE(rig.RunUntil([&] { return CountdownShowing(); }, 1.1));
    // The bottom side held the puck, so the top side, 1, gets the serve.
    EXPECT_EQ(rig.puckBody().position(), ServePoint(1));
    EXPECT_EQ(rig.game().PuntosArriba() + rig.game().PuntosAbajo(), 0);
}

TEST_F(HockeyMatchTest, APauseOpenedDuringTheServeDelayHoldsPlayUntilItCloses) {
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.puck().gameObject().activeSelf(); }, 4));
    rig.PressKey(engine::KeyCode::Escape);
    // Twice as long as the serve delay, so without the pause play would have begun by now.
    rig.RunSeconds(1);
    EXPECT_FALSE(rig.game().iniciado());
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(rig.game().iniciado());
}

// The ignored pairs are global to the physics, not part of the scene, so they would carry over
// into other games if leaving the table did not restore them.
TEST_F(HockeyMatchTest, TheTableSetsItsLayersApartOnlyWhileItIsLoaded) {
    using engine::Physics2D;
    Start();
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(hockey::kLayerPuck, hockey::kLayerBarrier));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(hockey::kLayerMallet, hockey::kLayerSensor));
    rig.Press("BtnPause");
    rig.Press("BtnMenu");
    rig.RunFrames(2);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(hockey::kLayerPuck, hockey::kLayerBarrier));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(hockey::kLayerMallet, hockey::kLayerSensor));
}

}  // namespace
}  // namespace duo
