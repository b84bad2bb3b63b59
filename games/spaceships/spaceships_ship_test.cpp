// The ships: hits and shields, fingers and halves, the energy bar, and the computer's detector.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/ui/image.hpp"
#include "games/spaceships/spaceships_test_rig.hpp"

namespace duo {
namespace {

using glm::vec2;
using testing::NavesRig;

// GoogleTest builds a new fixture, and so a new rig, for each test. Tests that loop over cases
// call Start again for each case, so no case inherits the energy or the score of the one before.
class NavesShipTest : public ::testing::Test {
protected:
    // Returns with the match running and nothing in flight, so that only the asteroids a test
    // throws can reach a ship. A failed assertion in here leaves Start alone, and the calling test
    // carries on.
    void Start(ModoJuego modo) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
        rig.SinOleadas();
    }
    bool EscudoVisible(int numJugador) { return rig.nave(numJugador).goEscudo->activeSelf(); }
    // Counts the effect sources now playing exactly this clip; the null check comes first, so an
    // empty slot adds 0. A count rather than a yes or no lets a test catch a sound started twice.
    int Sonando(const engine::AudioClipRef& clip) {
        int count = 0;
        for (const SourceRef& s : AudioManager::Instance->fxSources_) count += s && s->clip == clip && s->isPlaying();
        return count;
    }
    vec2 PosNave(int numJugador) { return vec2(rig.nave(numJugador).transform().position()); }
    // An asteroid resting at a world point.
    Ctrl_Asteroide3D& Quieto(vec2 at) {
        // Thrown through the rig like the others, so it has the parent and prefab of a real
        // asteroid, then stopped before a frame can move it.
        Ctrl_Asteroide3D& roca = rig.Lanzar(1, at, 1);
        roca.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
        return roca;
    }

    NavesRig rig;
};

struct GolpeCase {
    bool escudo;
    float coste;  // at least, at most this much energy lost
};

TEST_F(NavesShipTest, AnUnshieldedHitCostsItsDamageAShieldedOneNothingAndBothShatterTheAsteroid) {
    for (const GolpeCase c : {GolpeCase{false, 1.953f}, GolpeCase{true, 0}}) {
        SCOPED_TRACE(c.escudo);
        Start(ModoJuego::MultiLocal);
        if (c.escudo) rig.Sostener(2, 1);
        // A finger counts from the next frame, so one frame passes before the energy is read.
        rig.RunFrames(1);
        const float antes = rig.nave(2).energiaAct;
        // Starts 2 units from the ship on the side of the centre. At speed 5 it needs at most 2 /
        // 5 = 0.4 s to touch, which bounds the shield time allowed for below.
        rig.Lanzar(2, PosNave(2) + vec2(0, 2), 5);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.asteroides().empty(); }, 1));
        const float burned = c.escudo ? 0.4f : 0;  // the time the shield was held, at most
        // The middle and the tolerance together make a range. Shielded: 0.2 give or take 0.2, so a
        // loss from 0 to 0.4 passes. Unshielded: burned is 0, so the loss must be 1.953 to within
        // 0.0001.
        EXPECT_NEAR(antes - rig.nave(2).energiaAct, c.coste + burned / 2, burned / 2 + 1e-4f);
        // The time of the last hit is negative until a first one lands, so a value of 0 or more
        // means that a hit was recorded.
        EXPECT_EQ(rig.nave(2).fUltimoImpacto >= 0, !c.escudo);
        EXPECT_EQ(rig.nave(1).energiaAct, rig.nave(1).energiaMax);
        EXPECT_TRUE(rig.Find("pfParticulasAsteroide"));
        EXPECT_EQ(rig.Find("pfParticulasImpacto") != nullptr, !c.escudo);
        EXPECT_EQ(rig.nave(2).impactoAnimator->IsInState("Impacto"), !c.escudo);
        rig.RunSeconds(2.1);
        EXPECT_FALSE(rig.Find("pfParticulasAsteroide"));  // the effects go 2 s later
        EXPECT_FALSE(rig.Find("pfParticulasImpacto"));
        rig.TouchUp(1);
    }
}

TEST_F(NavesShipTest, AnAsteroidAtSpeedFiveFromTheSpawnPointTakesOverASecondToReachAShip) {
    Start(ModoJuego::MultiLocal);
    const vec2 salida(rig.game().posAsteroides->transform().position());
    EXPECT_EQ(salida, (PosNave(1) + PosNave(2)) / 2.0f);  // exactly midway
    for (int numJugador : {1, 2}) {
        // The second throw starts only once the first asteroid is gone, so an empty list speaks
        // for one ship at a time. Not gone after 1.0 s but gone within 0.2 s more puts the contact
        // between about 5 and 6 units of travel.
        Ctrl_Asteroide3D& roca = rig.Lanzar(numJugador, salida, 5);
        roca.transform().SetLocalScale(glm::vec3(1.2f));  // the largest, which touches first
        EXPECT_FALSE(rig.RunUntil([&] { return rig.asteroides().empty(); }, 1.0));
        EXPECT_TRUE(rig.RunUntil([&] { return rig.asteroides().empty(); }, 0.2));
    }
}

TEST_F(NavesShipTest, HoldingTheShieldBurnsOneUnitASecondUntilTheShipExplodesAfterALittleOverTwentySeconds) {
    Start(ModoJuego::MultiLocal);
    rig.Sostener(2, 1);
    rig.RunSeconds(10);
    EXPECT_TRUE(EscudoVisible(2));
    EXPECT_NEAR(rig.nave(2).energiaAct, 10, 0.05f);
    // The two waits bracket the end: 10 s are already held, so the match must still run at 19.9 s
    // and be over by 20.2 s. With 20 units burning at one a second, that is the moment the energy
    // runs out.
    EXPECT_FALSE(rig.RunUntilOver(9.9));
    EXPECT_TRUE(rig.RunUntilOver(0.3));
    EXPECT_TRUE(rig.nave(2).destruida());
    EXPECT_FALSE(rig.nave(2).goNave->activeSelf());
    EXPECT_FALSE(EscudoVisible(2));
    EXPECT_TRUE(rig.nave(2).goParticulas->activeSelf());
    // The bottom ship blew up, so the point goes to the top side.
    EXPECT_EQ(rig.game().PuntosArriba(), 1);
    EXPECT_EQ(rig.game().PuntosAbajo(), 0);
}

TEST_F(NavesShipTest, TheShieldRisesWithItsSoundOnlyWhileTheMatchRuns) {
    rig.Play(ModoJuego::MultiLocal);
    rig.Sostener(2, 1);
    rig.RunFrames(3);  // in the countdown
    EXPECT_FALSE(EscudoVisible(2));
    EXPECT_EQ(rig.nave(2).energiaAct, rig.nave(2).energiaMax);
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.SinOleadas();
    rig.RunFrames(5);
    EXPECT_TRUE(EscudoVisible(2));
    // Exactly one source after several frames with the shield up: the sound starts when the shield
    // rises, not again in each frame.
    EXPECT_EQ(Sonando(rig.game().audioEscudo), 1);
    EXPECT_FALSE(rig.nave(2).goAyuda->activeSelf());
    EXPECT_TRUE(rig.nave(1).goAyuda->activeSelf());
    rig.TouchUp(1);
    rig.RunFrames(2);
    EXPECT_FALSE(EscudoVisible(2));

    // Energy below zero blows the ship up in the next frame, a short way to end a match without
    // waiting for hits.
    rig.nave(1).energiaAct = -1;  // the match ends
    rig.RunFrames(1);
    ASSERT_TRUE(rig.game().terminado());
    const float energia = rig.nave(2).energiaAct;
    // A new finger, put down after the end, must neither raise the shield nor burn energy.
    rig.Sostener(2, 2);
    rig.RunSeconds(1);
    EXPECT_FALSE(EscudoVisible(2));
    EXPECT_EQ(rig.nave(2).energiaAct, energia);
}

struct DedoCase {
    const char* what;
    vec2 down, to;
    bool arriba, abajo;  // which shields rise
};

TEST_F(NavesShipTest, AFingerShieldsOnlyTheShipOfTheHalfItWentDownIn) {
    // Screen y grows upwards and the line lies at 960. The two band cases go down 70 from it, at
    // 1030 and 890, then move deep into a half, which must not turn them into a shield.
    const DedoCase cases[] = {
        {"down in the bottom half, then across the line", {300, 400}, {300, 1500}, false, true},
        {"down in the top half", {800, 1500}, {800, 1400}, true, false},
        {"down in the band above the line", {540, 960 + 70}, {540, 1500}, false, false},
        {"down in the band below the line", {200, 960 - 70}, {200, 300}, false, false},
    };
    for (const DedoCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(ModoJuego::MultiLocal);
        rig.TouchDown(1, c.down);
        // The touch must be seen at its first point before it moves; without this frame the case
        // would not tell where the finger went down from where it went.
        rig.RunFrames(1);
        rig.TouchMove(1, c.to);
        rig.RunFrames(3);
        EXPECT_EQ(EscudoVisible(1), c.arriba);
        EXPECT_EQ(EscudoVisible(2), c.abajo);
        rig.TouchUp(1);
        rig.RunFrames(2);
    }
}

TEST_F(NavesShipTest, TwoPlayersShieldAtTheSameInstant) {
    Start(ModoJuego::MultiLocal);
    rig.Sostener(1, 1);
    rig.Sostener(2, 2);
    rig.RunFrames(2);
    EXPECT_TRUE(EscudoVisible(1));
    EXPECT_TRUE(EscudoVisible(2));
    // Lifting the bottom ship's finger must leave the other finger's shield up.
    rig.TouchUp(2);
    rig.RunFrames(2);
    EXPECT_TRUE(EscudoVisible(1));
    EXPECT_FALSE(EscudoVisible(2));
}

struct BarraCase {
    float energia;
    float fill;
    bool baja;
};

TEST_F(NavesShipTest, TheEnergyBarFollowsTheEnergyClampedAndTurnsRedWithAWarningBelowAQuarter) {
    Start(ModoJuego::MultiLocal);
    const engine::Image& barra = *rig.nave(2).imgBarra;
    // The fill is the energy over a maximum of 20: 5.2 / 20 = 0.26 and 4.8 / 20 = 0.24, on either
    // side of the quarter. For -1 the quotient is -0.05, clamped to 0. That case has to stay last,
    // as it ends the match.
    for (const BarraCase c : {BarraCase{20, 1, false}, BarraCase{5.2f, 0.26f, false}, BarraCase{4.8f, 0.24f, true},
                              BarraCase{-1, 0, true}}) {
        SCOPED_TRACE(c.energia);
        rig.nave(2).energiaAct = c.energia;
        rig.RunFrames(1);
        EXPECT_NEAR(barra.fillAmount, c.fill, 1e-5f);
        EXPECT_EQ(barra.color, c.baja ? rig.nave(2).colorBarraBaja : rig.nave(2).colorBarra);
        EXPECT_EQ(rig.nave(2).goAvisoBarra->activeSelf(), c.baja);
        EXPECT_EQ(rig.nave(2).goIconoBarra->activeSelf(), !c.baja);
    }
    EXPECT_TRUE(rig.game().terminado());  // the last case blew the ship up
    // The bar must stay empty after the explosion, not refill or drift.
    rig.RunSeconds(3);
    EXPECT_EQ(barra.fillAmount, 0);
}

TEST_F(NavesShipTest, AnEnergyMaximumThatIsNotAboveZeroIsLoggedAndTheDefaultIsUsed) {
    Start(ModoJuego::MultiLocal);
    // NaN is among the cases because each ordered comparison with it is false: a test for "0 or
    // less" would let it through, while "not above 0" catches it.
    for (const float maximo : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(maximo);
        // Emptied for each case, or the message of an earlier case would satisfy the check below.
        engine::Log::ClearRecent();
        auto& otra = engine::GameObject::Create("Otra").AddComponent<Ctrl_Nave>();
        otra.energiaMax = maximo;
        rig.RunFrames(2);
        EXPECT_EQ(otra.energiaMax, Ctrl_Nave::kEnergiaPorDefecto);
        EXPECT_EQ(otra.energiaAct, Ctrl_Nave::kEnergiaPorDefecto);
        EXPECT_TRUE(engine::Log::Contains("is not above 0"));
        engine::Destroy(otra.gameObject());
    }
}

TEST_F(NavesShipTest, InSoloTheTopHalfRaisesNoShieldForTheComputerAndItsHintIsHidden) {
    Start(ModoJuego::Solo);
    EXPECT_TRUE(rig.nave(1).controladoCPU);
    EXPECT_FALSE(rig.nave(2).controladoCPU);
    // The finger is held in the computer's half for a whole second, with no asteroid about, so a
    // shield seen here could come only from the touch.
    rig.Sostener(1, 1);
    rig.RunSeconds(1);
    EXPECT_FALSE(EscudoVisible(1));
    EXPECT_EQ(rig.nave(1).energiaAct, rig.nave(1).energiaMax);
    EXPECT_FALSE(rig.nave(1).goAyuda->activeSelf());
    EXPECT_TRUE(rig.Find("MarcadorCPU"));
}

TEST_F(NavesShipTest, AnAsteroidInsideTheDetectorRaisesTheComputersShieldInThatFrameUntilATenthAfterItLeaves) {
    Start(ModoJuego::Solo);
    Ctrl_Asteroide3D& roca = Quieto(PosNave(1) - vec2(0, 2));
    rig.RunFrames(1);
    // Equal to the present time, not merely recent: the detector noted the asteroid in the frame
    // that has just run.
    EXPECT_EQ(rig.nave(1).ultimoMomentoAsteroideCerca, engine::Time::time());
    EXPECT_TRUE(rig.nave(1).escudoActivo);
    EXPECT_TRUE(EscudoVisible(1));
    // The resting asteroid has to keep renewing the time of the last sighting, or the shield would
    // drop a tenth of a second after the first one.
    for (int frame = 0; frame < 15; ++frame) {
        rig.RunFrames(1);
        EXPECT_TRUE(EscudoVisible(1)) << frame;
    }
    engine::Destroy(roca.gameObject());
    rig.RunFrames(1);
    // Read after a frame without the asteroid, so the time no longer moves and the tenth can be
    // measured from it.
    const float ultimo = rig.nave(1).ultimoMomentoAsteroideCerca;
    // The margin of 0.0001 keeps float rounding from asking for the shield in the very frame in
    // which the tenth is up. The frame after the loop then carries the clock past it.
    while (engine::Time::time() - ultimo < 0.1f - 1e-4f) {
        EXPECT_TRUE(EscudoVisible(1));
        rig.RunFrames(1);
    }
    rig.RunFrames(1);
    EXPECT_FALSE(EscudoVisible(1));
}

TEST_F(NavesShipTest, TheComputerShieldsOnlyWhileTheMatchRuns) {
    Start(ModoJuego::Solo);
    Quieto(PosNave(1) - vec2(0, 2));
    rig.RunFrames(2);
    ASSERT_TRUE(EscudoVisible(1));
    // The first Escape pauses the match and the second resumes it. The asteroid rests in the
    // detector meanwhile, so the shield falls because of the pause and rises again without a new
    // throw.
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunFrames(1);
    EXPECT_FALSE(EscudoVisible(1));
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunFrames(2);
    EXPECT_TRUE(EscudoVisible(1));

    rig.nave(2).energiaAct = -1;
    rig.RunFrames(1);
    ASSERT_TRUE(rig.game().terminado());
    const float energia = rig.nave(1).energiaAct;
    // Checked in each frame, as a shield that flickered up for one frame would escape a single
    // look at the end.
    for (int frame = 0; frame < 150; ++frame) {
        rig.RunFrames(1);
        EXPECT_FALSE(EscudoVisible(1)) << frame;
    }
    EXPECT_EQ(Sonando(rig.game().audioEscudo), 0);
    EXPECT_EQ(rig.nave(1).energiaAct, energia);
}

TEST_F(NavesShipTest, TheDetectorSeesOnlyAsteroidsAndAnAsteroidCrossingItCostsNoHit) {
    Start(ModoJuego::Solo);
    rig.RunSeconds(1);  // its own ship's shape lies inside it
    // Still negative after a second of play, so the detector has not noted anything, its own ship
    // included.
    EXPECT_LT(rig.nave(1).ultimoMomentoAsteroideCerca, 0);
    EXPECT_FALSE(EscudoVisible(1));

    // Across the detector, 1.8 in front of the ship: it never touches the ship's own shape.
    Ctrl_Asteroide3D& roca = rig.Lanzar(1, PosNave(1) + vec2(-5, -1.8f), 1);
    // Replaces the aim Lanzar gave it: the asteroid now flies level across the front of the ship
    // instead of at it.
    roca.GetComponent<engine::Rigidbody2D>()->SetVelocity({6, 0});
    // The reference turns false if the asteroid is destroyed, which ends the loop early and lets
    // the check after it tell a shatter from a flight past.
    const engine::Ref<Ctrl_Asteroide3D> ref(roca);
    bool visto = false;
    while (ref && ref->transform().position().x < 5) {
        rig.RunFrames(1);
        visto = visto || EscudoVisible(1);
    }
    EXPECT_TRUE(visto);
    EXPECT_TRUE(ref);  // flew on
    // The starting value is untouched, so no hit was recorded. The energy may have dropped a
    // little, by less than 1, for the time the shield was up.
    EXPECT_EQ(rig.nave(1).fUltimoImpacto, -5);
    EXPECT_GT(rig.nave(1).energiaAct, rig.nave(1).energiaMax - 1);
}

TEST_F(NavesShipTest, InMultiLocalThereIsNoDetector) {
    Start(ModoJuego::MultiLocal);
    // The same spot raises the computer's shield in Solo, so an absent shield here comes from the
    // mode and not from the distance.
    Quieto(PosNave(1) - vec2(0, 2));
    rig.RunSeconds(0.5);
    EXPECT_FALSE(rig.detector().gameObject().activeInHierarchy());
    EXPECT_FALSE(EscudoVisible(1));
}

TEST_F(NavesShipTest, EachAsteroidTheComputerMeetsRedrawsItsDetectorFromTheTable) {
    Start(ModoJuego::Solo);
    std::set<float> radios;
    // The set keeps each radius once, and 200 draws are enough for each of the four to turn up in
    // practice. The match below is exact, so a radius outside the table fails the test as surely
    // as one never drawn.
    for (int i = 0; i < 200; ++i) {
        rig.Lanzar(1, PosNave(1) - vec2(0, 1.4f), 5);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.asteroides().empty(); }, 1));
        radios.insert(rig.detector().radio());
        // Refilled after each asteroid so that the match outlives the loop: at the 1.953 a hit
        // checked in the first test, eleven unshielded hits (21.483) would use up 20 units.
        rig.nave(1).energiaAct = rig.nave(1).energiaMax;
    }
    EXPECT_EQ(radios, (std::set<float>{0, 1.5f, naves::kRadioDetector, 6}));
    // A detector of no size sees an asteroid inside it no more.
    while (rig.detector().radio() != 0) rig.detector().CambiarCollider();
    Quieto(PosNave(1) - vec2(0, 1.4f));
    rig.RunSeconds(0.5);
    EXPECT_FALSE(EscudoVisible(1));
}

}  // namespace
}  // namespace duo
