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

glm::vec2 Direction(float degrees) {
    const float rad = glm::radians(degrees);
    return {std::cos(rad), std::sin(rad)};
}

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

TEST_F(PinballFlipperTest, AFullFlipFromRestAnywhereOnEveryFlipperCarriesTheBallOverTheCentreLine) {
    Start();
    ClearCentre();
    float lowestClimb = 1e9f;
    for (const int palanca : kPalancas) {
        const bool top = palanca >= ArribaIzq;
        const bool left = palanca == AbajoIzq || palanca == ArribaIzq;
        const float side = top ? 1.0f : -1.0f;
        const glm::vec2 pivot = pinball::PivotOf(side, left);
        const glm::vec2 arm = Direction(pinball::ArmAngle(side, left, false));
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
