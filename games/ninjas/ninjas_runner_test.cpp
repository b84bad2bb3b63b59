// The runners: the jump, its timing against the spikes, the contacts of objects moved by their
// transforms, the coin count, the run cycle, and who may make which ninja jump.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "games/ninjas/ctrl_moneda_ninjas.hpp"
#include "games/ninjas/ctrl_zona_ia_ninja.hpp"
#include "games/ninjas/ninjas_test_rig.hpp"

namespace duo {
namespace {

using namespace ninjas;
using testing::FrameRigOptions;
using testing::NinjasRig;

// Where an object must stand on its street to begin touching a ninja `segundos` from now.
float XParaTocarEn(float segundos) {
    // Objects move towards lower x at the default speed, so the start is the contact distance,
    // half of each box's width, plus the way covered in `segundos`. The width used is that of
    // spikes, so for a coin the moment is only approximate.
    return kXNinja + (kCajaNinja.x + kCajaPinchos.x) / 2 + Ctrl_GameNinjas::kVelocidadPorDefecto * segundos;
}

class NinjasRunnerTest : public ::testing::Test {
protected:
    explicit NinjasRunnerTest(FrameRigOptions options = {}) : rig(options) {}

    // A match running with empty streets and no spawners, so the test brings its own objects.
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning(10));
        // Comes last: the spawners are coroutines of the running match, and one that started after
        // this call would go on filling the streets.
        rig.SinObjetos();
    }
    Ctrl_Ninja& abajo() { return rig.ninja(Side::Bottom); }
    Ctrl_Ninja& arriba() { return rig.ninja(Side::Top); }
    float Altura(const Ctrl_Ninja& ninja) { return ninja.transform().localPosition().y; }
    void DarMonedas(Ctrl_Ninja& ninja, int monedas) {
        ninja.iMonedas = monedas;
        ninja.ActualizarMonedas();
    }

    // googletest builds a new fixture, and so a new rig, for each test; the tests that loop over
    // cases share one rig and call Start again for a fresh match.
    NinjasRig rig;
};

TEST_F(NinjasRunnerTest, AJumpFlipsTheHeightAtOnceReachesTheOtherHeightIn045sAndLandsAt06s) {
    Start();
    Ctrl_Ninja& ninja = abajo();
    // TouchDown and one frame rather than Tocar, which runs a second frame with the finger up: t0
    // has to be read on the very frame the jump starts.
    rig.TouchDown(1, NinjasRig::EnMitad(Side::Bottom));
    rig.RunFrames(1);
    const float t0 = engine::Time::time();
    EXPECT_FALSE(ninja.abajo) << "the height flag flips as the jump starts";
    EXPECT_TRUE(ninja.saltando);
    rig.TouchUp(1);

    ASSERT_TRUE(rig.RunUntil([&] { return engine::Time::time() - t0 >= kTLlegada - 1e-4f; }, 1));
    EXPECT_NEAR(Altura(ninja), kYNinjaArriba, 1e-3f);
    EXPECT_NEAR(ninja.img->transform().localScale().y, -1, 1e-3f) << "upside down under the eaves";

    // About 0.15 s of the jump is left here (0.6 - 0.45), so the tap falls inside it and the
    // height flag must stay as the first tap set it.
    rig.Tocar(Side::Bottom);  // during the jump: nothing
    EXPECT_FALSE(ninja.abajo);
    ASSERT_TRUE(rig.RunUntil([&] { return !ninja.saltando; }, 1));
    EXPECT_NEAR(engine::Time::time() - t0, kTSalto, 0.04f);
    EXPECT_NEAR(Altura(ninja), kYNinjaArriba, 1e-3f) << "it stays where the jump left it";

    rig.Tocar(Side::Bottom);  // right after landing: back down
    EXPECT_TRUE(ninja.abajo);
    rig.RunSeconds(kTSalto);
    EXPECT_NEAR(Altura(ninja), kYNinjaAbajo, 1e-3f);
    EXPECT_NEAR(ninja.img->transform().localScale().y, 1, 1e-3f);
}

// Every spike can be jumped: a jump as late as a tenth of a second before it touches clears it, at
// either height.
TEST_F(NinjasRunnerTest, ASpikeIsClearedByAJumpAsLateAsATenthOfASecondBeforeItTouches) {
    struct Caso {
        bool alto;
        float antelacion;  // seconds before the spike touches; negative: no jump
        int golpes;
    };
    for (const Caso c : {Caso{false, 0.3f, 0}, Caso{false, 0.1f, 0}, Caso{true, 0.3f, 0}, Caso{true, 0.1f, 0},
                         Caso{false, -1, 1}, Caso{true, -1, 1}}) {
        SCOPED_TRACE(::testing::Message() << (c.alto ? "high" : "low") << " spike, " << c.antelacion);
        Start();
        Ctrl_Ninja& ninja = abajo();
        // A high spike only meets a ninja under the eaves, so it goes up first and must have
        // landed, since a tap during a jump is ignored.
        if (c.alto) {
            rig.Tocar(Side::Bottom);
            ASSERT_TRUE(rig.RunUntil([&] { return !ninja.saltando; }, 1));
        }
        rig.Pincho(Side::Bottom, c.alto, XParaTocarEn(1));
        if (c.antelacion >= 0) {
            // HastaPinchos gives infinity when no spikes are coming at the ninja's height, so a
            // misplaced spike ends in a failed wait rather than in a jump at the wrong time.
            ASSERT_TRUE(rig.RunUntil([&] { return rig.HastaPinchos(Side::Bottom) <= c.antelacion; }, 2));
            // The wait stops on the first frame at or under the lead and may overshoot it; this
            // bounds by how much. For 0.1 the tap comes between 0.03 and 0.1 s before contact, for
            // 0.3 between 0.23 and 0.3 s.
            EXPECT_GT(rig.HastaPinchos(Side::Bottom), c.antelacion - 0.07f);
            rig.Tocar(Side::Bottom);
        }
        // Without a jump the spikes touch after 1 s, so 1.5 s covers the contact.
        rig.RunSeconds(1.5);
        EXPECT_EQ(ninja.numPinchazos, c.golpes);
    }
}

// Spikes, coins, ninjas and zones have no bodies (they move by their transforms); every contact the rules
// need still fires.
TEST_F(NinjasRunnerTest, ASpikeCostsThreeCoinsNeverBelowZeroAndStaysOnTheStreet) {
    struct Caso {
        int antes, despues;
    };
    // The result is max(0, antes - 3): 2 would give -1 and stops at 0, 3 lands on 0 exactly, 5
    // leaves 2. With 0 there is nothing to lose, yet the hit is still counted.
    for (const Caso c : {Caso{0, 0}, Caso{2, 0}, Caso{3, 0}, Caso{5, 2}}) {
        SCOPED_TRACE(c.antes);
        Start();
        DarMonedas(abajo(), c.antes);
        const engine::Ref<engine::GameObject> pinchos(rig.Pincho(Side::Bottom, false, XParaTocarEn(0.3f)));
        // Contact begins at 0.3 s; the other 0.5 s lets the spikes run past, so a second hit from
        // the same spikes would show in numPinchazos.
        rig.RunSeconds(0.8);
        EXPECT_EQ(abajo().iMonedas, c.despues);
        EXPECT_EQ(abajo().numPinchazos, 1);
        EXPECT_EQ(rig.game().PuntosAbajo(), c.despues);
        EXPECT_EQ(rig.TextOf("MonedasAbajo"), std::to_string(c.despues));
        EXPECT_EQ(rig.TextOf("PinchazosAbajo"), "1");
        ASSERT_TRUE(pinchos);
        EXPECT_LT(pinchos->transform().localPosition().x, kXNinja) << "past the ninja, still on the street";
        EXPECT_EQ(arriba().numPinchazos, 0);
    }
}

TEST_F(NinjasRunnerTest, ACoinIsTakenOnceForOneCoinAndGoesASecondLater) {
    Start();
    engine::GameObject& objeto = rig.Moneda(Side::Bottom, 0, XParaTocarEn(0.2f));
    const engine::Ref<engine::GameObject> moneda(objeto);
    const auto* circulo = objeto.GetComponent<engine::CircleCollider2D>();
    ASSERT_TRUE(rig.RunUntil([&] { return abajo().iMonedas > 0; }, 1));
    EXPECT_TRUE(objeto.GetComponent<Ctrl_MonedaNinjas>()->recogida());
    EXPECT_FALSE(circulo->enabled()) << "it cannot be taken twice";
    // The two waits bracket the removal: the coin is still there 0.9 s after the pickup and gone
    // by 1.1 s.
    rig.RunSeconds(0.9);
    EXPECT_TRUE(moneda);
    rig.RunSeconds(0.2);
    EXPECT_FALSE(moneda);
    EXPECT_EQ(abajo().iMonedas, 1);
    EXPECT_EQ(rig.game().PuntosAbajo(), 1);
}

TEST_F(NinjasRunnerTest, ACoinOnSpikesMovesAlongTheStreetUntilItIsClearOfThem) {
    Start();
    const float x = 2;
    engine::GameObject& pinchos = rig.Pincho(Side::Bottom, false, x);
    // Both move with the street at one speed, so the gap between them, 0.1 at first, changes only
    // when the coin is pushed.
    engine::GameObject& moneda = rig.Moneda(Side::Bottom, 0, x + 0.1f);
    rig.RunFrames(1);
    EXPECT_GT(moneda.transform().localPosition().x - pinchos.transform().localPosition().x, 0.1f + 0.4f)
        << "moved on the step the overlap began";
    rig.RunFrames(5);
    const float hueco = moneda.transform().localPosition().x - pinchos.transform().localPosition().x;
    // The two bounds say when the pushing stops: not before the coin is clear, at half the spikes'
    // width plus its radius, and at most one kEmpuje beyond that.
    EXPECT_GE(hueco, kCajaPinchos.x / 2 + kRadioMoneda);
    EXPECT_LE(hueco, kCajaPinchos.x / 2 + kRadioMoneda + Ctrl_MonedaNinjas::kEmpuje + 1e-3f);
}

TEST_F(NinjasRunnerTest, ANinjaWithoutPicturesRunsAndJumpsWithoutReadingPastItsList) {
    Start();
    abajo().lSpritesAct.clear();
    const int antes = arriba().iFrame, sinDibujos = abajo().iFrame;
    rig.RunSeconds(0.55);
    EXPECT_NE(arriba().iFrame, antes) << "the other ninja's cycle goes on";
    EXPECT_EQ(abajo().iFrame, sinDibujos);
    rig.Tocar(Side::Bottom);
    EXPECT_FALSE(abajo().abajo);
    // Longer than the 0.6 s jump, so the landing also runs with the list empty.
    rig.RunSeconds(1);
}

TEST_F(NinjasRunnerTest, InSoloNoTouchAndNoKeyMakesTheComputersNinjaJump) {
    Start(ModoJuego::Solo);
    EXPECT_EQ(rig.FindElement("BtnSaltarArriba"), nullptr);
    // Start has emptied the streets, so the computer has no object to react to, and a jump seen
    // here would have to come from the touch or a key.
    rig.Tocar(Side::Top);
    for (const engine::KeyCode key : {engine::KeyCode::Space, engine::KeyCode::Return, engine::KeyCode::UpArrow,
                                      engine::KeyCode::W, engine::KeyCode::DownArrow}) {
        rig.PressKey(key);
        rig.RunFrames(1);
    }
    EXPECT_TRUE(arriba().abajo);
    EXPECT_FALSE(arriba().saltando);
    rig.Tocar(Side::Bottom);
    EXPECT_FALSE(abajo().abajo);
}

TEST_F(NinjasRunnerTest, InMultiEachHalfJumpsItsOwnNinjaAndTwoFingersAtOnceJumpBoth) {
    Start();
    rig.Tocar(Side::Bottom);
    EXPECT_FALSE(abajo().abajo);
    EXPECT_TRUE(arriba().abajo);
    rig.RunSeconds(kTSalto);
    rig.Tocar(Side::Top);
    EXPECT_FALSE(arriba().abajo);
    EXPECT_FALSE(abajo().abajo);
    // Lets the upper ninja land, so that saltando is false before the next touch and a true value
    // afterwards could only come from it.
    rig.RunSeconds(kTSalto);
    // On the centre line, where the time bar is: neither.
    rig.TouchDown(3, {300, 960 + kMargenCentro / 2});
    rig.RunFrames(1);
    rig.TouchUp(3);
    rig.RunFrames(1);
    EXPECT_FALSE(abajo().saltando);
    EXPECT_FALSE(arriba().saltando);
    // Both at the same instant.
    rig.TouchDown(1, NinjasRig::EnMitad(Side::Bottom));
    // A second finger id, put down before any frame runs, so both touches arrive in the same
    // frame. Both ninjas were high, so a jump shows as abajo turning true.
    rig.TouchDown(2, NinjasRig::EnMitad(Side::Top));
    rig.RunFrames(1);
    EXPECT_TRUE(abajo().abajo);
    EXPECT_TRUE(arriba().abajo);
}

// Physics steps as frames, so a test sees what one step does.
class NinjasZonaTest : public NinjasRunnerTest {
protected:
    NinjasZonaTest() : NinjasRunnerTest(UnPasoPorFrame()) {}
    // Static because it is called for the base class's constructor argument, before any part of
    // this object is built.
    static FrameRigOptions UnPasoPorFrame() {
        FrameRigOptions options;
        options.frameSeconds = 0.02;
        return options;
    }
};

TEST_F(NinjasZonaTest, TheComputersZonesSeeAnObjectOnTheStepItEnters) {
    // Solo, because the scene leaves the computer's object inactive in the other mode.
    Start(ModoJuego::Solo);
    Ctrl_CPUNinja& cpu = rig.cpu();
    const float dentro = (kZonaDesde + kZonaHasta) / 2;
    rig.Pincho(Side::Top, false, dentro);
    rig.Moneda(Side::Top, 1, dentro);
    rig.RunFrames(1);
    EXPECT_EQ(cpu.zonaAbajo->iPinchos, 1);
    EXPECT_EQ(cpu.zonaAbajo->iMonedas, 0);
    EXPECT_EQ(cpu.zonaMid->iMonedas, 1);
    EXPECT_EQ(cpu.zonaMid->iPinchos, 0);
    EXPECT_EQ(cpu.zonaArriba->iPinchos + cpu.zonaArriba->iMonedas, 0);
    rig.RunFrames(1);
    // Still 1 after a second step: the count is what stands in the zone now, not a sum over steps.
    EXPECT_EQ(cpu.zonaAbajo->iPinchos, 1) << "and while it stays";
    rig.Moneda(Side::Top, 2, dentro);
    rig.RunFrames(1);
    EXPECT_EQ(cpu.zonaArriba->iMonedas, 1);
    EXPECT_EQ(cpu.zonaArriba->iPinchos, 0);
    rig.RunSeconds(1);  // gone past the zones
    EXPECT_EQ(cpu.zonaAbajo->iPinchos + cpu.zonaMid->iMonedas + cpu.zonaArriba->iMonedas, 0);
}

}  // namespace
}  // namespace duo
