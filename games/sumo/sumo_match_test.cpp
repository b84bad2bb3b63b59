// The Sumo match as the players see it: points, the ring, presses refused while play is stopped, the
// computer's win against a player who does nothing, and the end window.
#include <set>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "games/sumo/ctrl_sumo_anillo_color.hpp"
#include "frame/palette.hpp"
#include "games/sumo/sumo_test_support.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo::sumo::testing {
namespace {

using engine::RigidbodyConstraints;
constexpr auto kDePie = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY;

TEST_F(SumoTest, OnlyTheFirstRobotOutInARoundScores) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    Sacar(1);
    rig.RunFrames(2);
    EXPECT_EQ(juego().PuntosAbajo(), 1);
    EXPECT_EQ(juego().marcadorP2->encendidas(), 1);
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "1");
    EXPECT_EQ(body(1).constraints(), RigidbodyConstraints::None);  // it tumbles into the pit
    EXPECT_EQ(rig.TextOf("AvisoAbajo"), "Point!");
    EXPECT_EQ(rig.TextOf("AvisoArriba"), "Point!");  // each human reads it
    EXPECT_EQ(rig.Find("AvisoArriba")->GetComponent<engine::Text>()->color, palette::kBottom);  // the scorer's

    Sacar(2);
    rig.RunFrames(2);
    EXPECT_EQ(juego().PuntosArriba(), 0);
    EXPECT_EQ(juego().PuntosAbajo(), 1);
    EXPECT_EQ(juego().marcadorP1->encendidas(), 0);
    EXPECT_EQ(body(2).constraints(), kDePie);
}

TEST_F(SumoTest, ARobotOutDuringTheCountdownScoresNothing) {
    Start(ModoJuego::MultiLocal);
    ASSERT_FALSE(juego().iniciado());
    Sacar(2);
    rig.RunFrames(2);
    PlayUntilRunning();
    rig.RunSeconds(0.5);
    EXPECT_EQ(juego().PuntosArriba(), 0);
    EXPECT_EQ(juego().PuntosAbajo(), 0);
    EXPECT_EQ(body(2).constraints(), kDePie);
}

// Presses while play is stopped: no push, no debt, no sound.
TEST_F(SumoTest, PressesWhilePlayIsStoppedDoNothingAndAreSilent) {
    enum class Parada { Countdown, Paused, BetweenRounds };
    for (Parada parada : {Parada::Countdown, Parada::Paused, Parada::BetweenRounds}) {
        SCOPED_TRACE(static_cast<int>(parada));
        Start(ModoJuego::MultiLocal);
        if (parada != Parada::Countdown) PlayUntilRunning();
        if (parada == Parada::Paused) rig.PressKey(engine::KeyCode::Escape);
        if (parada == Parada::BetweenRounds) {
            Sacar(1);
            rig.RunSeconds(1);
        }
        ASSERT_FALSE(juego().iniciado());
        const glm::vec3 antes = body(2).position();
        Pulsar(2, Incorrecto());
        Pulsar(2, Correcto());
        rig.RunFrames(1);
        EXPECT_EQ(Sonando(juego().audioTurbo) + Sonando(juego().audioFallo), 0);
        EXPECT_EQ(luchador(2).empujesDebidos(), 0);
        EXPECT_LT(glm::length(glm::vec2(body(2).position() - antes)), 1e-3f);  // it may still settle onto the floor
        if (parada == Parada::Paused) rig.PressKey(engine::KeyCode::Escape);   // time runs again for the next case
    }
}

TEST_F(SumoTest, PressesInPlaySoundAndPush) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    UntilFreshColour();
    Pulsar(2, Correcto());
    EXPECT_EQ(Sonando(juego().audioTurbo), 1);
    rig.RunFrames(1);
    EXPECT_GT(body(2).velocity().y, 1);  // up, at the rival
    Pulsar(1, Incorrecto());
    EXPECT_EQ(Sonando(juego().audioFallo), 1);
}

TEST_F(SumoTest, TheRingNeverShowsTheSameColourTwiceInARow) {
    struct Caso {
        int colores;
    };
    for (Caso caso : {Caso{4}, Caso{2}, Caso{1}}) {
        SCOPED_TRACE(caso.colores);
        Start(ModoJuego::MultiLocal);
        juego().lColores.resize(static_cast<std::size_t>(caso.colores));
        juego().CambiarColor();  // the first colour from the palette under test
        PlayUntilRunning();
        std::vector<int> vistos{juego().coloAct};
        double ultimoCambio = -1;
        for (int frame = 0; frame < 40 * 30; ++frame) {
            rig.RunFrames(1);
            if (juego().coloAct == vistos.back()) continue;
            vistos.push_back(juego().coloAct);
            // Between two changes: the opening (0.3 s), then the closing the ring drew for itself.
            const double ahora = engine::Time::time();
            const float cierre = juego().ctrlAnilloColor->tiempoCierre();
            EXPECT_GE(cierre, Ctrl_SumoAnilloCOlor::kMinCierre);
            EXPECT_LE(cierre, Ctrl_SumoAnilloCOlor::kMaxCierre);
            if (ultimoCambio >= 0) {
                EXPECT_NEAR(ahora - ultimoCambio, 0.3 + cierre, 0.1);
            }
            ultimoCambio = ahora;
            // The ring wears the colour, and its centre the colour's symbol.
            const auto& bloque = juego().goAnilloCOlor->GetComponent<engine::Renderer>()->propertyBlock();
            const engine::Color color = juego().lColores[static_cast<std::size_t>(juego().coloAct)];
            EXPECT_EQ(bloque.GetColor("_BaseColor"), color);
            EXPECT_EQ(bloque.GetColor("_EmissionMap"), color);
            for (std::size_t s = 0; s < juego().lSimbolos.size(); ++s)
                EXPECT_EQ(juego().lSimbolos[s]->activeSelf(), static_cast<int>(s) == juego().coloAct);
        }
        if (caso.colores == 1) {
            EXPECT_EQ(vistos, std::vector<int>{0});
            continue;
        }
        EXPECT_GE(vistos.size(), 10u);
        for (std::size_t i = 1; i < vistos.size(); ++i) EXPECT_NE(vistos[i], vistos[i - 1]);
        EXPECT_EQ(std::set<int>(vistos.begin() + 1, vistos.end()).size(), static_cast<std::size_t>(caso.colores));
    }
}

TEST_F(SumoTest, TheRingWaitsOpenBetweenRounds) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    Sacar(1);
    rig.RunSeconds(4.4);  // long enough for a closing under way to end and open once more
    const int color = juego().coloAct;
    rig.RunSeconds(2.4);  // the countdown
    EXPECT_EQ(juego().coloAct, color);
}

TEST_F(SumoTest, InSoloTheComputersBandHasNoButtonsToPressForIt) {
    Start(ModoJuego::Solo);
    PlayUntilRunning();
    EXPECT_EQ(rig.FindElement("BtnColorTop_0"), nullptr);
    EXPECT_TRUE(rig.Find("MarcadorCPU"));
    // Taps where the computer's buttons would be, every quarter second: none reaches its robot.
    const float y = 1920 - kAltoBanda / 2 - 40;
    for (int tap = 0; tap < 20; ++tap) {
        rig.Tap({540 + (static_cast<float>(tap % 4) - 1.5f) * 252, y});
        EXPECT_EQ(luchador(1).empujesDebidos(), 0);
        rig.RunSeconds(0.25);
    }
}

TEST_F(SumoTest, TheComputerBeatsAPlayerWhoPressesNothingThreeNil) {
    Start(ModoJuego::Solo);
    ASSERT_TRUE(RunUntil([&] { return juego().PuntosArriba() == 3; }, 120));
    const double puntoFinal = engine::Time::time();
    EXPECT_EQ(juego().PuntosAbajo(), 0);
    EXPECT_EQ(juego().marcadorP1->encendidas(), 3);
    EXPECT_EQ(juego().marcadorP2->encendidas(), 0);
    EXPECT_EQ(rig.TextOf("PuntosArriba"), "3");
    EXPECT_TRUE(rig.Find("AvisoAbajo"));  // the last point is announced too
    EXPECT_FALSE(rig.Find("AvisoArriba")) << "against the computer only the human reads it";

    ASSERT_TRUE(RunUntil([&] { return juego().ventanaFin->gameObject().activeSelf(); }, 6));
    EXPECT_NEAR(engine::Time::time() - puntoFinal, Ctrl_GameSumo::kEsperaFinal, 1.0 / 30 + 1e-6);
    EXPECT_EQ(juego().ventanaFin->puntosP2, 3);  // the top side's points
    EXPECT_EQ(juego().ventanaFin->puntosP1, 0);
    const nlohmann::json match = juego().DumpSection();
    EXPECT_EQ(match["top"], 3);
    EXPECT_EQ(match["bottom"], 0);
    EXPECT_EQ(match["endWindowActive"], true);
}

TEST_F(SumoTest, AfterItsRobotExplodedTheComputerPushesAgainNextRound) {
    Start(ModoJuego::Solo);
    PlayUntilRunning();
    Sacar(1);
    ASSERT_TRUE(RunUntil([&] { return !luchador(1).gameObject().activeSelf(); }, 4));  // on the spikes
    EXPECT_TRUE(rig.Find("pfExplosion"));
    EXPECT_EQ(juego().PuntosAbajo(), 1);

    PlayUntilRunning();
    EXPECT_TRUE(luchador(1).gameObject().activeSelf());
    EXPECT_EQ(body(1).constraints(), kDePie);
    ASSERT_TRUE(RunUntil([&] { return juego().PuntosArriba() == 1; }, 25));
    EXPECT_EQ(juego().PuntosAbajo(), 1);
}

TEST_F(SumoTest, NoPointCountsOnceTheMatchIsDecided) {
    Start(ModoJuego::MultiLocal);
    for (int punto = 1; punto <= 3; ++punto) {
        PlayUntilRunning();
        Sacar(1);
        rig.RunFrames(2);
        ASSERT_EQ(juego().PuntosAbajo(), punto);
    }
    // Pausing and resuming during the last wait returns to the wait, and a robot out then is no point.
    rig.PressKey(engine::KeyCode::Escape);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(juego().iniciado());
    Sacar(2);
    rig.RunFrames(2);
    EXPECT_EQ(juego().PuntosArriba(), 0);
    EXPECT_EQ(juego().marcadorP1->encendidas(), 0);
    ASSERT_TRUE(RunUntil([&] { return juego().ventanaFin->gameObject().activeSelf(); }, 6));
    EXPECT_EQ(juego().ventanaFin->puntosP1, 3);
    EXPECT_EQ(juego().ventanaFin->puntosP2, 0);
}

}  // namespace
}  // namespace duo::sumo::testing
