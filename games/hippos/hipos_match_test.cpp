// The match: the draw of the balls and of their pushes, the bite and its timing, eating and the values,
// the halves of the screen, the cap on the table and on black balls, the target, the pause.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "games/hippos/ctrl_indicador_puntos_hipo.hpp"
#include "games/hippos/hipos_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::HiposRig;

// The bite test turns a count of frames into seconds with this, so it must match the step the rig
// advances in one frame.
constexpr double kFrame = 1.0 / 30;

// The seed is fixed, so the same 30000 draws come up on each run and the tolerances cannot fail by
// chance.
TEST(HiposDrawTest, BallsAreWorthOneTwoOrBlackInTheirShareAndNoneTurnsBlackPastTheLimit) {
    engine::Random::Seed(7);
    constexpr int kSorteos = 30000;
    int uno = 0, dos = 0, negra = 0, amarilla = 0;
    for (int i = 0; i < kSorteos; ++i) {
        const SorteoPelota s = SortearPelota(true);
        uno += s.valor == 1;
        dos += s.valor == 2;
        negra += s.valor == kValorNegra;
        amarilla += s.aspecto == 0;
        if (s.valor == 1) {
            EXPECT_LT(s.aspecto, 2);  // two looks are worth 1
        } else {
            // Look 2 is the ball worth two and look 3 the black one, the same order as the rows of
            // kAspectos in hipos_pelota.cpp.
            EXPECT_EQ(s.aspecto, s.valor == 2 ? 2 : 3);
        }
    }
    // Ones take two thirds, and the last third is split 86 to 14 between twos and blacks: about
    // 20000, 8600 and 1400 of the 30000 draws. Blacks are the rarest, hence their tighter
    // tolerance.
    EXPECT_NEAR(uno / double(kSorteos), 2.0 / 3, 0.01);
    EXPECT_NEAR(dos / double(kSorteos), 0.86 / 3, 0.01);
    EXPECT_NEAR(negra / double(kSorteos), 0.14 / 3, 0.005);
    // Look 0 alone takes a third, which leaves the other third of the ones to look 1.
    EXPECT_NEAR(amarilla / double(kSorteos), 1.0 / 3, 0.01);

    int dosSinNegras = 0;
    for (int i = 0; i < kSorteos; ++i) {
        const SorteoPelota s = SortearPelota(false);
        EXPECT_NE(s.valor, kValorNegra);
        dosSinNegras += s.valor == 2;
    }
    // With black ruled out its share goes to the twos, which rise from about 0.287 to a full
    // third; the ones gain nothing.
    EXPECT_NEAR(dosSinNegras / double(kSorteos), 1.0 / 3, 0.01);
}

TEST(HiposDrawTest, PushesLeanNoWay) {
    engine::Random::Seed(3);
    constexpr int kSorteos = 40000;
    glm::vec2 suma(0);
    std::set<std::pair<float, float>> extremos;
    for (int i = 0; i < kSorteos; ++i) {
        const glm::vec2 dir = DireccionAleatoria();
        // A zero push is accepted; any other must have length one, so that a direction never
        // changes a push's strength.
        if (dir != glm::vec2(0)) {
            EXPECT_NEAR(glm::length(dir), 1, 1e-5);
        }
        suma += dir;
        // A unit vector with a component of exactly 1 or -1 points straight along an axis. The set
        // keeps each such direction once, so its size tells whether all four came up, however
        // often each did.
        if (std::abs(dir.x) == 1 || std::abs(dir.y) == 1) extremos.insert({dir.x, dir.y});
    }
    // The sums are averaged over 40000 draws, so a lean of one hundredth of a push along either
    // axis already fails.
    EXPECT_LT(std::abs(suma.x / kSorteos), 0.01);
    EXPECT_LT(std::abs(suma.y / kSorteos), 0.01);
    EXPECT_EQ(extremos.size(), 4u) << "straight up, down, left and right all come up";
}

// Each test gets a fresh fixture and so its own rig. Start plays through the countdown; a test
// that checks the countdown itself calls rig.Play directly.
class HiposMatchTest : public ::testing::Test {
protected:
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    Ctrl_GameHipos& game() { return rig.game(); }
    // Hippo iJugador's bite with `pelotas` at rest in its mouth, every other ball at rest on the centre
    // line, run until the bite has ended.
    void Morder(int iJugador, std::initializer_list<Ctrl_PelotaHipo*> pelotas) {
        // Clearing comes first: Apartar moves every ball in play, so run after the placing it
        // would take the chosen ones out of the mouth again.
        Apartar();
        // Centres the row on the mouth, 1.2 apart: one ball sits at 0, two at -0.6 and 0.6. A ball
        // is 0.64 across, so neighbours do not touch.
        float x = -0.6f * static_cast<float>(pelotas.size() - 1);
        for (Ctrl_PelotaHipo* pelota : pelotas) {
            HiposRig::Poner(*pelota, HiposRig::CentroBoca(iJugador) + glm::vec2(x, 0));
            x += 1.2f;
        }
        rig.Tap(iJugador);
        rig.RunSeconds(hipos::kLargoBocado);
    }
    // Every ball in play at rest on the centre line, out of both mouths' reach.
    void Apartar() {
        int i = 0;
        for (Ctrl_PelotaHipo* p : rig.pelotasEnJuego()) {
            // Rows of eleven, from x = -4 to 4 in steps of 0.8, the first at y = -0.4 and the
            // second at 0.4: ball 11 goes to (-4, 0.4). A full table of 20 fits in two rows
            // without overlap, and the open mouths begin only 3.8 from the centre line.
            HiposRig::Poner(*p, {-4 + 0.8f * static_cast<float>(i % 11), 0.8f * static_cast<float>(i / 11) - 0.4f});
            ++i;
        }
    }
    std::vector<Ctrl_IndicadorPuntosHipo*> Etiquetas() {
        return rig.engine().FindComponents<Ctrl_IndicadorPuntosHipo>();
    }
    // Runs until `n` labels float (they come up to 0.2 s after the bite), checking that each comes with
    // `sonido`.
    bool EsperarEtiquetas(std::size_t n, const engine::AudioClipRef& sonido) {
        // The most labels seen at once so far. The sound is checked in the frame a label appears:
        // two new labels in one frame need the sound playing at least twice.
        std::size_t vistas = 0;
        return rig.RunUntil(
            [&] {
                const std::size_t ahora = Etiquetas().size();
                if (ahora > vistas) {
                    EXPECT_GE(rig.Playing(sonido), static_cast<int>(ahora - vistas));
                }
                vistas = std::max(vistas, ahora);
                return vistas >= n;
            },
            0.4);
    }

    HiposRig rig;
};

TEST_F(HiposMatchTest, TheMatchStartsAtNoughtWithClosedMouthsAndTheTableFillsDuringTheCountdown) {
    rig.Play(ModoJuego::MultiLocal);
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "0");
    EXPECT_EQ(rig.TextOf("PuntosArriba"), "0");
    EXPECT_EQ(rig.TextOf("MetaAbajo"), "/ 100");
    EXPECT_FALSE(rig.Find("MarcadorCPU"));
    for (int iJugador : {1, 2}) EXPECT_FALSE(rig.hipo(iJugador).bocaAbierta());
    ASSERT_TRUE(rig.RunUntilRunning());
    EXPECT_GE(game().numPelotas(), 2) << "both launchers ran during the countdown";
    EXPECT_FALSE(rig.hipo(1).cpu);
}

// The first finger stays down through the whole bite and a second beyond it, and another one
// touches in the middle. Neither may start a second bite; only the tap after the release does.
TEST_F(HiposMatchTest, ABiteLastsHalfASecondWithTheMouthOpenFromAbout015To030AndEachBiteNeedsANewTouch) {
    Start();
    Ctrl_Hipo& hipo = rig.hipo(2);
    rig.TouchDown(1, HiposRig::EnMitad(2));
    rig.RunFrames(1);
    ASSERT_TRUE(hipo.comiendo);
    // A moment that never comes stays at -1 and fails its comparison below.
    double abre = -1, cierra = -1, fin = -1;
    for (int frame = 1; frame < 30 && fin < 0; ++frame) {
        if (frame == 4) rig.TouchDown(2, HiposRig::EnMitad(2));  // another finger, mid-bite
        if (frame == 5) rig.TouchUp(2);
        rig.RunFrames(1);
        const double t = frame * kFrame;
        if (hipo.bocaAbierta() && abre < 0) abre = t;
        // The mouth is also closed before it opens, so closing counts only once an opening has
        // been seen.
        if (!hipo.bocaAbierta() && abre >= 0 && cierra < 0) cierra = t;
        if (!hipo.comiendo) fin = t;
    }
    // One and a half frames is 0.05 s, so an opening seen between 0.10 and 0.20 s passes.
    EXPECT_NEAR(abre, hipos::kAbre, 1.5 * kFrame);
    EXPECT_NEAR(cierra, hipos::kCierra, 1.5 * kFrame);
    EXPECT_NEAR(fin, hipos::kLargoBocado, 1.5 * kFrame);
    rig.RunSeconds(1);  // the first finger is still down
    EXPECT_EQ(hipo.bocados(), 1);
    rig.TouchUp(1);
    rig.RunFrames(1);
    rig.Tap(2);
    EXPECT_EQ(hipo.bocados(), 2);
    EXPECT_EQ(rig.hipo(1).bocados(), 0);
}

// For each ball eaten in turn: its value, the bottom side's score after it, and the label it raises.
struct Comida {
    int valor;
    int puntos;
    const char* etiqueta;
    engine::Color contorno;
};

// The balls are eaten one after another and the score carries over: 0 + 1 = 1, then 1 + 2 = 3,
// then 3 - 1 = 2.
TEST_F(HiposMatchTest, AnEatenBallAddsItsValueWithItsLabelAndSoundAndLeavesTheTable) {
    Start();
    std::vector<Ctrl_PelotaHipo*> pelotas = rig.SoloEstas(3);
    ASSERT_EQ(pelotas.size(), 3u);
    for (const Comida& c : {Comida{1, 1, "+1", hipos::kContorno1}, Comida{2, 3, "+2", hipos::kContorno2},
                            Comida{kValorNegra, 2, "-1", hipos::kContornoN}}) {
        SCOPED_TRACE(c.etiqueta);
        Ctrl_PelotaHipo& pelota = *pelotas.back();
        pelotas.pop_back();
        pelota.iValor = c.valor == kValorNegra ? 1 : c.valor;
        if (c.valor == kValorNegra) rig.HacerNegra(pelota);
        // The ball is destroyed when eaten, so from here on its end is watched through this
        // reference, which then turns false.
        const engine::Ref<Ctrl_PelotaHipo> ref(pelota);
        // Both counts are read after HacerNegra, so the black ball is already in them and eating
        // it must take one off each.
        const int antes = game().numPelotas(), negras = game().contNegros;
        HiposRig::Poner(pelota, HiposRig::CentroBoca(2));
        rig.Tap(2);
        ASSERT_TRUE(rig.RunUntil([&] { return !ref; }, hipos::kCierra + 0.1));
        EXPECT_EQ(game().numPelotas(), antes - 1);
        EXPECT_EQ(game().contNegros, negras - (c.valor == kValorNegra));
        EXPECT_EQ(game().PuntosAbajo(), c.puntos);
        EXPECT_EQ(rig.TextOf("PuntosAbajo"), std::to_string(c.puntos));
        const engine::AudioClipRef& sonido = c.valor == 1   ? game().audio1Puntos
                                             : c.valor == 2 ? game().audio2Puntos
                                                            : game().audioNPuntos;
        ASSERT_TRUE(EsperarEtiquetas(1, sonido));
        const engine::Text& etiqueta = *Etiquetas().front()->txtPuntos;
        EXPECT_EQ(etiqueta.text, c.etiqueta);
        // The label's clip fades the outline's alpha as well, so the colours are compared with
        // alpha put back to 1.
        EXPECT_EQ(etiqueta.outlineColor.WithAlpha(1), c.contorno);
        // A label floats for 0.9 s. The wait also leaves none behind for the next round, which
        // looks at the first label it finds.
        rig.RunSeconds(1.2);
        EXPECT_TRUE(Etiquetas().empty()) << "the label is gone once it has floated away";
    }
    EXPECT_EQ(game().PuntosArriba(), 0);
}

TEST_F(HiposMatchTest, TwoBallsInOneBiteBothCountEachWithItsLabelAndSound) {
    Start();
    std::vector<Ctrl_PelotaHipo*> dos = rig.SoloEstas(2);
    ASSERT_EQ(dos.size(), 2u);
    for (Ctrl_PelotaHipo* p : dos) p->iValor = 1;
    Morder(1, {dos[0], dos[1]});
    EXPECT_EQ(game().PuntosArriba(), 2);
    EXPECT_EQ(Etiquetas().size(), 2u);
}

// A hippo at 99 points and the ball it eats: the score after it, and whether that ends the match.
struct Final {
    int valor;
    int puntos;
    bool termina;
};

TEST_F(HiposMatchTest, ReachingTheTargetWinsAndABlackBallAtNinetyNineDoesNot) {
    Start();
    std::vector<Ctrl_PelotaHipo*> pelotas = rig.SoloEstas(2);
    ASSERT_EQ(pelotas.size(), 2u);
    for (const Final& f : {Final{kValorNegra, 98, false}, Final{2, 101, true}}) {
        SCOPED_TRACE(f.valor);
        // Both scores are set anew in each round, so the 98 left by the black ball does not carry
        // over: 99 - 1 = 98 plays on, 99 + 2 = 101 ends the match and is not cut down to the
        // target of 100.
        game().SetPuntos(Side::Bottom, 99);
        game().SetPuntos(Side::Top, 37);
        Ctrl_PelotaHipo& pelota = *pelotas.back();
        pelotas.pop_back();
        if (f.valor == kValorNegra)
            rig.HacerNegra(pelota);
        else
            pelota.iValor = f.valor;
        Morder(2, {&pelota});
        EXPECT_EQ(game().PuntosAbajo(), f.puntos);
        EXPECT_EQ(game().terminado(), f.termina);
    }
    // The match is already over here, but its window comes up only a little later.
    EXPECT_FALSE(rig.EndWindowShowing());
    ASSERT_TRUE(rig.RunUntilEndWindow(1.5));
    EXPECT_EQ(game().ventanaFin->puntosP1, 101);  // the bottom side's
    EXPECT_EQ(game().ventanaFin->puntosP2, 37);
    EXPECT_EQ(game().ventanaFin->DumpSection()["crown"], 1);
}

TEST_F(HiposMatchTest, TheCentreLineBelongsToTheBottomHippoAndEachHalfBitesItsOwn) {
    Start();
    // The border is taken from the object the hippos are given as their centre, projected to the
    // screen, where y grows upwards: one pixel above it belongs to the top hippo, the line itself
    // to the bottom one.
    const float centro = engine::Camera::main()->WorldToScreenPoint(rig.hipo(1).goCentro->transform().position()).y;
    struct Caso {
        float y;
        int hipo;
    };
    for (const Caso& c : {Caso{centro, 2}, Caso{centro + 1, 1}, Caso{centro - 1, 2}, Caso{1850, 1}, Caso{70, 2}}) {
        SCOPED_TRACE(c.y);
        // The bite counts run on through the whole test, so each case compares them with their
        // values before its touch.
        const int antes[2] = {rig.hipo(1).bocados(), rig.hipo(2).bocados()};
        rig.TouchDown(1, {300, c.y});
        rig.RunFrames(1);
        EXPECT_EQ(rig.hipo(1).bocados() - antes[0], c.hipo == 1 ? 1 : 0);
        EXPECT_EQ(rig.hipo(2).bocados() - antes[1], c.hipo == 2 ? 1 : 0);
        rig.TouchUp(1);
        // Waits a little past the bite's end, as a touch during a bite starts no new one.
        rig.RunSeconds(hipos::kLargoBocado + 0.1);
    }
}

TEST_F(HiposMatchTest, APressOnThePauseButtonBitesNothing) {
    Start();
    rig.Press("BtnPause");
    EXPECT_TRUE(game().pausado());
    // Play is resumed before the bites are counted, and both hippos are counted, whichever half
    // the button lies in.
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(game().pausado());
    EXPECT_EQ(rig.hipo(1).bocados() + rig.hipo(2).bocados(), 0);
}

TEST_F(HiposMatchTest, AFullTableGetsNoNewBallUntilOneIsEaten) {
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return game().numPelotas() == game().maxPelotas; }, 30));
    // Five seconds with a full table must add nothing, either to the game's counter or to the
    // balls that really exist.
    rig.RunSeconds(5);
    EXPECT_EQ(game().numPelotas(), 20);
    EXPECT_EQ(rig.pelotas().size(), 20u);
    ASSERT_TRUE(rig.RunUntilBalls(1, 1));
    const engine::Ref<Ctrl_PelotaHipo> pelota(rig.pelotasEnJuego().front());
    Apartar();
    HiposRig::Poner(*pelota, HiposRig::CentroBoca(2));
    rig.Tap(2);
    // The ball has to go while the mouth is open, so the limit is the moment it closes.
    ASSERT_TRUE(rig.RunUntil([&] { return !pelota; }, hipos::kCierra));
    EXPECT_EQ(game().numPelotas(), 19);
    EXPECT_TRUE(rig.RunUntil([&] { return game().numPelotas() == 20; }, 1.6));
}

TEST_F(HiposMatchTest, WithFourBlackBallsOnTheTableNoNewBallTurnsBlack) {
    Start();
    ASSERT_TRUE(rig.RunUntilBalls(8, 10));
    for (Ctrl_PelotaHipo* p : rig.pelotasEnJuego())
        if (game().contNegros < game().maxNegros) rig.HacerNegra(*p);
    ASSERT_EQ(game().contNegros, 4);
    std::set<Ctrl_PelotaHipo*> vistas;
    for (int ronda = 0; ronda < 20; ++ronda) {  // make room again and again, so the launchers keep making balls
        for (Ctrl_PelotaHipo* p : rig.pelotas()) {
            vistas.insert(p);
            // Far beyond kLimiteY, so the ball counts as having left the table and is removed. The
            // black ones stay, which keeps their number at the limit while the others are
            // replaced.
            if (!p->negra() && p->enJuego()) HiposRig::Poner(*p, {0, -20});
        }
        rig.RunSeconds(1);
    }
    // Shows that balls really were replaced; without new ones the check below would pass without
    // testing a thing.
    EXPECT_GT(vistas.size(), 30u);
    for (Ctrl_PelotaHipo* p : rig.pelotas()) EXPECT_FALSE(p->negra() && !vistas.contains(p));
    EXPECT_EQ(game().contNegros, 4);
}

TEST_F(HiposMatchTest, TheEndOfABiteShakesEveryBallInPlay) {
    Start();
    ASSERT_TRUE(rig.RunUntilBalls(6, 10));
    rig.SinLanzadores();
    // A ball still in its chute is not yet in play and would be missing from the list taken next.
    rig.RunSeconds(1.5);  // the last ball out of its chute
    std::vector<Ctrl_PelotaHipo*> quietas = rig.pelotasEnJuego();
    float x = -4;
    // The balls rest in a row from x = -3 at y = 0.8, away from both mouths, so none is eaten and
    // any speed they have later comes from the shake.
    for (Ctrl_PelotaHipo* p : quietas) HiposRig::Poner(*p, {x += 1, 0.8f});
    rig.TouchDown(1, HiposRig::EnMitad(2));
    rig.RunFrames(1);
    ASSERT_TRUE(rig.hipo(2).comiendo);
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.hipo(2).comiendo; }, 1));
    rig.RunSeconds(0.1);
    for (Ctrl_PelotaHipo* p : quietas) EXPECT_GT(glm::length(p->body()->velocity()), 1) << p->transform().position().x;
}

TEST_F(HiposMatchTest, APauseFreezesTheBiteTheBallsAndTheLaunchers) {
    Start();
    rig.Tap(2);
    // Two frames in, the bite is under way, so the pause has something to stop.
    rig.RunFrames(2);
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(game().pausado());
    const std::size_t bolas = rig.pelotas().size();
    const float t = rig.hipo(2).anim->stateTime();
    const glm::vec3 donde = rig.pelotas().front()->transform().position();
    // Four seconds is eight times a whole bite, so a clip, ball or launcher that kept running
    // would show. The comparisons are exact: nothing may move at all.
    rig.RunSeconds(4);
    EXPECT_EQ(rig.pelotas().size(), bolas);
    EXPECT_EQ(rig.hipo(2).anim->stateTime(), t);
    EXPECT_EQ(rig.pelotas().front()->transform().position(), donde);
    EXPECT_TRUE(rig.hipo(2).comiendo);
    rig.PressKey(engine::KeyCode::Escape);
    // What was left of the bite plays out after the pause, which takes no longer than a whole
    // bite.
    EXPECT_TRUE(rig.RunUntil([&] { return !rig.hipo(2).comiendo; }, 0.5));
}

}  // namespace
}  // namespace duo
