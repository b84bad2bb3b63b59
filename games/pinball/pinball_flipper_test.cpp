// The flippers: their angles and sense, the quarters and keys that press them, the swing up and back,
// and a full flip from rest that carries the ball over the centre line from every flipper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/input.hpp"
#include "games/pinball/pinball_test_rig.hpp"

namespace duo {
namespace {

using testing::PinballRig;
using namespace testing;

constexpr int kPalancas[] = {AbajoIzq, AbajoDer, ArribaIzq, ArribaDer};

class PinballFlipperTest : public ::testing::Test {
protected:
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    // The obstacle off the table, so that nothing but the pull stands between a flip and the centre line.
    void ClearCentre() {
        for (auto* obstaculo : {rig.game().goBumper.get(), rig.game().goCanon.get()})
            obstaculo->gameObject().SetActive(false);
    }

    PinballRig rig;
};

// Rest and raised angles as a scene may give them: the sense of the swing comes from the two, and a
// range whose short way crosses 0/360 (or that is no range) falls back to the defaults.
struct AngleCase {
    float ini, max;
    float expectIni, expectMax;
    int expectDir;
};

TEST_F(PinballFlipperTest, TheSwingsSenseComesFromItsAnglesAndRangesThatCrossZeroFallBackToTheDefaults) {
    Start();
    Ctrl_PinballBarra& barra = rig.flipper(AbajoIzq);
    const AngleCase cases[] = {
        {310, 210, 310, 210, -1},  // the defaults: turning down, which a fixed +1 never did
        {150, 208, 150, 208, 1},   {210, 152, 210, 152, -1}, {0, 90, 0, 90, 1},
        {330, 30, 310, 210, -1},   // the short way passes 360
        {-10, 50, 310, 210, -1},   {100, 100, 310, 210, -1}, {200, 400, 310, 210, -1},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ini << " -> " << c.max);
        barra.ConfigurarAngulos(c.ini, c.max);
        EXPECT_EQ(barra.anguloIni, c.expectIni);
        EXPECT_EQ(barra.anguloMax, c.expectMax);
        EXPECT_EQ(barra.dir, c.expectDir);
    }
}

TEST_F(PinballFlipperTest, AFlipperOnTheDefaultAnglesRaisesWhenPressedAndComesBackWhenReleased) {
    Start();
    Ctrl_PinballBarra& barra = rig.flipper(AbajoIzq);
    barra.ConfigurarAngulos(Ctrl_PinballBarra::kAnguloIniDefecto, Ctrl_PinballBarra::kAnguloMaxDefecto);
    barra.Reiniciar();
    rig.RunFrames(1);
    rig.TouchDown(1, PinballRig::QuarterOf(AbajoIzq));
    EXPECT_TRUE(rig.RunUntil([&] { return std::abs(barra.anguloAct - 210) < 0.01f; }, 0.3));
    rig.TouchUp(1);
    EXPECT_TRUE(rig.RunUntil([&] { return std::abs(barra.anguloAct - 310) < 0.01f; }, 0.3));
}

// Each flipper's quarter of the screen and its key raise that flipper alone, in under a tenth of a
// second; released, it is back at rest as fast.
TEST_F(PinballFlipperTest, EachQuarterAndEachKeyRaisesItsOwnFlipperAloneAndReleasingItLetsItBack) {
    Start();
    const engine::KeyCode keys[] = {engine::KeyCode::Z, engine::KeyCode::X, engine::KeyCode::N, engine::KeyCode::M};
    for (const bool byKey : {false, true}) {
        for (const int palanca : kPalancas) {
            SCOPED_TRACE(::testing::Message() << "flipper " << palanca << (byKey ? " by key" : " by touch"));
            if (byKey)
                rig.input().KeyDown(keys[palanca]);
            else
                rig.TouchDown(1, PinballRig::QuarterOf(palanca));
            rig.RunFrames(4);  // 0.13 s: one frame to see the press, then the swing
            for (const int other : kPalancas) {
                const Ctrl_PinballBarra& barra = rig.flipper(other);
                EXPECT_FLOAT_EQ(barra.anguloAct, other == palanca ? barra.anguloMax : barra.anguloIni) << other;
            }
            if (byKey)
                rig.input().KeyUp(keys[palanca]);
            else
                rig.TouchUp(1);
            rig.RunFrames(4);
            EXPECT_FLOAT_EQ(rig.flipper(palanca).anguloAct, rig.flipper(palanca).anguloIni);
        }
    }
}

TEST_F(PinballFlipperTest, AOneFrameTapCarriesTheFlipperAllTheWayUp) {
    Start();
    rig.Tap(PinballRig::QuarterOf(AbajoDer));
    const Ctrl_PinballBarra& barra = rig.flipper(AbajoDer);
    EXPECT_TRUE(rig.RunUntil([&] { return std::abs(barra.anguloAct - barra.anguloMax) < 0.01f; }, 0.3));
}

TEST_F(PinballFlipperTest, InSoloTheTopFlippersTakeNeitherTouchesNorKeys) {
    Start(ModoJuego::Solo);
    rig.PlaceBall({3, -3});  // far from every flipper: the computer has no reason to flip
    for (const int palanca : {ArribaIzq, ArribaDer}) EXPECT_TRUE(rig.flipper(palanca).CPUcontrol);
    rig.TouchDown(1, PinballRig::QuarterOf(ArribaIzq));
    rig.TouchDown(2, PinballRig::QuarterOf(ArribaDer));
    rig.input().KeyDown(engine::KeyCode::N);
    rig.input().KeyDown(engine::KeyCode::M);
    rig.RunFrames(5);
    for (const int palanca : {ArribaIzq, ArribaDer})
        EXPECT_FLOAT_EQ(rig.flipper(palanca).anguloAct, rig.flipper(palanca).anguloIni);
    EXPECT_FALSE(rig.FindElement("BtnPalancaArribaIzq"));
    EXPECT_FALSE(rig.FindElement("BtnPalancaArribaDer"));
}

TEST_F(PinballFlipperTest, AFullFlipFromRestAnywhereOnEveryFlipperCarriesTheBallOverTheCentreLine) {
    Start();
    ClearCentre();
    float lowestClimb = 1e9f;
    for (const int palanca : kPalancas) {
        const bool top = palanca >= ArribaIzq;
        const bool left = palanca == AbajoIzq || palanca == ArribaIzq;
        const float side = top ? 1.0f : -1.0f;
        const glm::vec2 pivot = pinball::PivotOf(side, left);
        const glm::vec2 arm = pinball::Direction(pinball::ArmAngle(side, left, false));
        glm::vec2 up{-arm.y, arm.x};
        if (up.y * side > 0) up = -up;  // towards the playfield
        for (const float along : {0.15f, 0.5f, 0.85f}) {
            SCOPED_TRACE(::testing::Message() << "flipper " << palanca << " at " << along);
            const float thickness = pinball::kPivotRadius + (pinball::kTipRadius - pinball::kPivotRadius) * along;
            rig.PlaceBall(pivot + arm * (along * pinball::kFlipperLength) +
                          up * (thickness + pinball::kBallRadius + 0.01f));
            rig.ball().velMax = rig.ball().velMaxIni;  // the serve's cap: the lowest there is
            rig.TouchDown(1, PinballRig::QuarterOf(palanca));
            float furthest = -1e9f;
            const bool crossed = rig.RunUntil(
                [&] {
                    furthest = std::max(furthest, -side * rig.ballAt().y);
                    return -side * rig.ballAt().y > pinball::kBallRadius;
                },
                2.5);
            rig.TouchUp(1);
            EXPECT_TRUE(crossed) << "it climbed to " << furthest << " past the centre line";
            EXPECT_TRUE(rig.game().iniciado());
            // How far past the centre line the same flip would climb with no line to stop at.
            const glm::vec2 v = rig.ball().Velocidad();
            const float pull = rig.ball().fuerzaAtraccion * 0.02f / rig.ballBody().mass();
            const float climb = -side * rig.ballAt().y + (v.y * -side > 0 ? v.y * v.y / (2 * pull) : 0);
            lowestClimb = std::min(lowestClimb, climb);
            rig.RunSeconds(0.3);  // the flipper back at rest
        }
    }
    std::printf("[ figures  ] the weakest full flip from rest still climbs %.1f units past the centre line\n",
                lowestClimb);
}

}  // namespace
}  // namespace duo
