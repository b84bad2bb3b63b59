// The match: lift-off, the points, the clock and its extra time, the spawning, and what the end leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "games/jetpack/jetpack_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using namespace jetpack;
using glm::vec2;
using testing::JetpackRig;

// With the layout's figures this is 340 - 136 / 2 = 272, so a character at rest on its floor has
// its centre at -272 and one held at its ceiling at 272. The tests allow 2 units either way for
// how the physics settles.
constexpr float kAlturaMax = kMedioAltoCarril - kTamPersonaje.y / 2;  // the character's centre at a wall

// Holds one rig per test, so no score, clock or lane object carries over. Start has to come before
// any other use of the rig, as the tests read the running game straight after it.
class JetpackMatchTest : public ::testing::Test {
protected:
    // By default the match runs without its own lane objects, so a test meets only what it places
    // itself and its scores are exact. The tests about spawning and about what the end leaves pass
    // false.
    void Start(ModoJuego modo = ModoJuego::MultiLocal, bool sinObjetos = true) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
        if (sinObjetos) rig.SinObjetos();
    }
    // Seconds until `cumple` holds, checked every frame (at most `limite`).
    double Hasta(const std::function<bool()>& cumple, double limite = 5) {
        // The condition is checked before each frame, so one that already holds gives 0. If it
        // never holds, the result is at least `limite`, which is why callers compare the time with
        // a bound: a character that never arrives gives 5 s and fails the 1.6 s check.
        double t = 0;
        for (; t < limite && !cumple(); t += 1.0 / 30) rig.RunFrames(1);
        return t;
    }

    JetpackRig rig;
};

TEST_F(JetpackMatchTest, HoldingLiftsTheCharacterToItsCeilingAndLettingGoDropsItToItsFloorAboutAsFast) {
    Start();
    for (const int j : {1, 2}) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(rig.Altura(j), -kAlturaMax, 2);
        const float mundoAntes = rig.usuario(j).transform().position().y;
        rig.Sostener(j);
        rig.RunFrames(3);
        // Player 1 rises up the screen, player 2 down it: both towards their lane's ceiling.
        const float mundoDespues = rig.usuario(j).transform().position().y;
        EXPECT_EQ(mundoDespues > mundoAntes, j == 1);
        // From -272 to 270 is 542 units, so the bounds below, 0.7 and 1.6 s, accept a mean speed
        // between about 340 and 775 units a second.
        const double subida = Hasta([&] { return rig.Altura(j) >= kAlturaMax - 2; });
        // The thrust stays on for this half second, so a ceiling that let the character through or
        // bounced it would show in the next check.
        rig.RunSeconds(0.5);
        EXPECT_NEAR(rig.Altura(j), kAlturaMax, 2) << "the ceiling holds it";
        rig.Soltar(j);
        const double caida = Hasta([&] { return rig.Altura(j) <= -kAlturaMax + 2; });
        rig.RunSeconds(0.5);
        EXPECT_NEAR(rig.Altura(j), -kAlturaMax, 2) << "the floor holds it";
        std::printf("[ figures  ] player %d: floor to ceiling in %.2f s holding, ceiling to floor in %.2f s\n", j,
                    subida, caida);
        EXPECT_GT(subida, 0.7);
        EXPECT_LT(subida, 1.6);
        EXPECT_GT(caida, 0.7);
        EXPECT_LT(caida, 1.6);
        EXPECT_LT(std::abs(subida - caida), 0.4) << "the rise and the fall feel alike";
    }
}

TEST_F(JetpackMatchTest, InSoloNoTouchOfTheHumansReachesTheComputersThrustAndPlayerOnesWorks) {
    Start(ModoJuego::Solo);
    // Stopped first, since a decision of the computer during the next second could switch its
    // thrust on and look like a touch that got through. The release after it clears a thrust
    // already asked for.
    rig.usuario(2).StopAllCoroutines();  // the computer decides nothing more
    rig.game().SoltarImpulso(2, true);
    rig.Sostener(2);
    rig.game().ClickImpulsoBot(2);
    rig.game().ClickImpulso(1, true);  // nor does the computer fly the human's character
    rig.RunSeconds(1);
    EXPECT_FALSE(rig.game().impulsoPedido(2));
    EXPECT_FALSE(rig.game().jetpackP2);
    EXPECT_FALSE(rig.game().impulsoPedido(1));
    rig.Soltar(2);
    // The counterpart of the refusals above: the same kind of touch on player 1's half does start
    // a thrust, so they cannot pass merely because no input arrives.
    rig.Sostener(1);
    rig.RunFrames(2);
    EXPECT_TRUE(rig.game().jetpackP1);
    EXPECT_FALSE(rig.game().jetpackP2);
}

TEST_F(JetpackMatchTest, ACoinGivesAPointAndAMineOrAMissileTakesFiveButNeverBelowZero) {
    Start();
    // The two scores cover both cases of losing five: 3 stops at 0, while 7 becomes 2. The mine
    // and the missile are placed right on the characters, so both hits come within two frames.
    rig.game().SetPuntos(Side::Bottom, 3);
    rig.game().SetPuntos(Side::Top, 7);
    Ctrl_MinaJetpack& mina = rig.Mina(1, {kXPersonaje, rig.Altura(1)});
    Ctrl_MisilJetpack& misil = rig.Misil(2, {kXPersonaje, rig.Altura(2)});
    rig.RunFrames(2);
    EXPECT_EQ(rig.game().PuntosAbajo(), 0);
    EXPECT_EQ(rig.game().PuntosArriba(), 2);
    EXPECT_TRUE(mina.explotada());
    EXPECT_TRUE(misil.explotado());
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "0");
    EXPECT_EQ(rig.TextOf("PuntosArriba"), "2");
    rig.RunSeconds(1);
    EXPECT_EQ(rig.game().PuntosAbajo(), 0) << "a mine takes its points once";
    // With the second above this makes 2.1 s since the blasts, just past the 2 s after which they
    // are removed.
    rig.RunSeconds(1.1);
    EXPECT_EQ(rig.Minas() + rig.Misiles(), 0) << "removed 2 s after the blast";

    // A line of five coins flying through the character, at its height: every one is taken.
    rig.Monedas(1, {kXPersonaje + 500, rig.Altura(1)}, 4 * rig.game().fVelocidad);
    EXPECT_LT(Hasta([&] { return rig.game().PuntosAbajo() == 5; }, 3), 3);
    // The count started from 0, so five coins make 5; another second shows that no coin counts
    // twice.
    rig.RunSeconds(1);
    EXPECT_EQ(rig.game().PuntosAbajo(), 5);
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "5");
}

TEST_F(JetpackMatchTest, WhenTheClockRunsOutTheLeaderWinsAndObjectsStopWhileCoinsClearOut) {
    Start(ModoJuego::MultiLocal, false);
    rig.RunSeconds(5);
    const float queda = rig.game().tRestante;
    EXPECT_NEAR(queda, 55, 0.2f);
    // The clock rounds up: 54.97 s left reads 55, and 0 appears only once no time is left.
    EXPECT_EQ(rig.TextOf("TiempoP1"), std::to_string(static_cast<int>(std::ceil(queda))));
    rig.game().SetPuntos(Side::Top, 4);
    rig.game().tRestante = 0.5f;
    ASSERT_TRUE(rig.RunUntilOver(1));
    EXPECT_EQ(rig.game().tRestante, 0);
    // Without objects left in the lanes, the checks on freezing and clearing out would have
    // nothing to look at.
    ASSERT_GT(rig.Minas() + rig.Packs(), 0);
    // Positions are matched by their order in the search, which relies on no mine being added or
    // removed during the second in between. Exact equality is meant: a frozen mine must not drift
    // at all.
    std::vector<float> xs;
    for (auto* mina : rig.engine().FindComponents<Ctrl_MinaJetpack>()) xs.push_back(mina->transform().localPosition().x);
    rig.RunSeconds(1);
    std::size_t i = 0;
    for (auto* mina : rig.engine().FindComponents<Ctrl_MinaJetpack>())
        EXPECT_EQ(mina->transform().localPosition().x, xs[i++]) << "mines freeze";
    EXPECT_GT(rig.Packs(), 0);
    // Now 1.7 s after the end, just past the 1.6 s; the check before it, at 1 s, shows the
    // formations do not vanish at once.
    rig.RunSeconds(0.7);
    EXPECT_EQ(rig.Packs(), 0) << "coin formations go 1.6 s after the end";
    ASSERT_TRUE(rig.RunUntilEndWindow(1));
    EXPECT_NE(rig.game().ventanaFin->desenlace, Desenlace::Empate);
    EXPECT_EQ(rig.game().ventanaFin->puntosP2, 4);
    const int minas = rig.Minas(), misiles = rig.Misiles();
    // Longer than the longest wait between missiles, 8 s, so a spawner still running would be
    // caught.
    rig.RunSeconds(10);
    EXPECT_EQ(rig.Minas(), minas) << "nothing spawns after the end";
    EXPECT_EQ(rig.Misiles(), misiles);
    EXPECT_EQ(rig.Packs(), 0);
    EXPECT_EQ(rig.game().PuntosArriba(), 4);
}

TEST_F(JetpackMatchTest, LevelPointsAtTheEndGiveExtraTimeThatTheFirstPointEnds) {
    Start();
    rig.game().SetPuntos(Side::Bottom, 12);
    rig.game().SetPuntos(Side::Top, 12);
    rig.game().tRestante = 0.3f;
    // The clock runs out after 0.3 s, which leaves the match about 0.7 s into extra time.
    rig.RunSeconds(1);
    EXPECT_FALSE(rig.game().terminado());
    EXPECT_TRUE(rig.game().enProrroga());
    EXPECT_EQ(rig.TextOf("AvisoAbajo"), "Extra time!");
    EXPECT_EQ(rig.TextOf("TiempoP1").front(), '+');
    rig.Monedas(2, {kXPersonaje + 300, rig.Altura(2)}, 4 * rig.game().fVelocidad);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.game().PuntosArriba() == 13; }, 2));
    // The match notices the broken tie on the frame after the point. The rest of the line is still
    // flying in, so the final 13 also shows that later coins add nothing.
    rig.RunFrames(1);
    EXPECT_TRUE(rig.game().terminado()) << "the first point that breaks the tie ends the match at once";
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    EXPECT_NE(rig.game().ventanaFin->desenlace, Desenlace::Empate);
    EXPECT_EQ(rig.game().ventanaFin->puntosP2, 13);
    EXPECT_EQ(rig.game().ventanaFin->puntosP1, 12);
}

TEST_F(JetpackMatchTest, ExtraTimeEndsInADrawAfterTwentySecondsWhenNobodyScores) {
    Start();
    rig.game().tRestante = 0.1f;
    // Of these 19.5 s, 0.1 finish the clock, so extra time stands at about 19.4 s of its 20 and
    // the match must still be on.
    rig.RunSeconds(19.5);
    EXPECT_FALSE(rig.game().terminado());
    ASSERT_TRUE(rig.RunUntilOver(1));
    EXPECT_NEAR(rig.game().tProrroga(), rig.game().tProrrogaMax, 1e-3f);
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    EXPECT_EQ(rig.game().ventanaFin->desenlace, Desenlace::Empate);
}

TEST_F(JetpackMatchTest, MinesAndCoinsComeAtOnceMissilesThreeOrFourSecondsLaterEachWithAWarningAtItsHeight) {
    Start(ModoJuego::MultiLocal, false);
    rig.RunFrames(1);
    EXPECT_EQ(rig.Minas(), 2);  // one in each lane
    EXPECT_EQ(rig.Packs(), 2);
    std::vector<double> misiles;
    double t = 0;
    for (int antes = 0; t < 40; t += 1.0 / 30) {
        rig.RunFrames(1);
        const auto lista = rig.engine().FindComponents<Ctrl_MisilJetpack>();
        const int ahora = static_cast<int>(lista.size());
        // A rise in the count marks a new pair. This needs the earlier pair to be gone by then: by
        // the layout's figures a missile covers its 2560 units in about 4.3 s, and the shortest
        // wait is 6 s.
        if (ahora > antes) {
            misiles.push_back(t);
            ASSERT_EQ(ahora - antes, 2) << "one in each lane";
            for (const auto* misil : lista) {
                EXPECT_GE(misil->alturaY, kMinY);
                EXPECT_LT(misil->alturaY, kMaxY);
            }
            // A warning in each lane, at the height of that lane's new missile.
            for (int j : {1, 2}) {
                std::vector<float> avisos, alturas;
                for (const engine::Transform* hijo : rig.Carril(j).children()) {
                    const engine::GameObject& objeto = hijo->gameObject();
                    // The lane also holds the inactive template, so only active warnings count.
                    if (objeto.name() == "pfAviso" && objeto.activeSelf()) {
                        avisos.push_back(hijo->localPosition().y);
                        EXPECT_EQ(hijo->localPosition().x, kXAviso) << "by the right edge";
                    }
                    if (const auto* misil = objeto.GetComponent<Ctrl_MisilJetpack>()) alturas.push_back(misil->alturaY);
                }
                ASSERT_EQ(avisos.size(), 1u);
                // The lane may hold more than one missile, so any match will do. The heights are
                // compared exactly because the warning must stand at the missile's own height, not
                // near it.
                EXPECT_NE(std::find(alturas.begin(), alturas.end(), avisos[0]), alturas.end());
            }
        }
        antes = ahora;
    }
    // At the slowest pace missiles come at 4, 12, 20, 28 and 36 s, so 40 s give at least four. The
    // 0.05 s allowed below covers the one frame, 0.033 s, by which a sighting can be late.
    ASSERT_GE(misiles.size(), 4u);
    EXPECT_GE(misiles[0], 3 - 0.05);
    EXPECT_LE(misiles[0], 4 + 0.05);
    for (std::size_t i = 1; i < misiles.size(); ++i) {
        EXPECT_GE(misiles[i] - misiles[i - 1], 6 - 0.05);
        EXPECT_LE(misiles[i] - misiles[i - 1], 8 + 0.05);
    }
}

}  // namespace
}  // namespace duo
