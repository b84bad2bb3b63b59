// The computer's flippers, and every flipper once the ball is out of play: the computer flips when the
// ball comes within its reach and never starts two flips less than 0.2 s apart; between points and
// after the end no flipper answers, flaps or clicks.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "games/pinball/pinball_test_rig.hpp"

namespace duo {
namespace {

using testing::PinballRig;
using namespace testing;

constexpr int kPalancas[] = {AbajoIzq, AbajoDer, ArribaIzq, ArribaDer};

class PinballCpuTest : public ::testing::Test {
protected:
    void Start(ModoJuego modo) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    // Runs `seconds` with a finger on every human flipper's quarter, and answers whether any flipper
    // left its rest angle or any flipper sound started.
    bool AnythingFlips(double seconds) {
        for (const int palanca : kPalancas) rig.TouchDown(1 + palanca, PinballRig::QuarterOf(palanca));
        bool moved = false;
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            rig.RunFrames(1);
            for (const int palanca : kPalancas) {
                const Ctrl_PinballBarra& barra = rig.flipper(palanca);
                moved = moved || barra.pulsado || barra.anguloAct != barra.anguloIni;
            }
            moved = moved || PinballRig::SoundsOf(rig.game().audioPalanca) > 0;
        }
        for (const int palanca : kPalancas) rig.TouchUp(1 + palanca);
        rig.RunFrames(1);
        return moved;
    }

    PinballRig rig;
};

// Balls dropped onto the computer's flippers, one every 1.5 s, left and right in turn, for 40 s.
TEST_F(PinballCpuTest, TheComputerFlipsWhenTheBallIsWithinReachAndNeverStartsTwoFlipsLessThanAFifthApart) {
    Start(ModoJuego::Solo);
    float lastStart[2] = {-1, -1};
    bool before[2] = {false, false};
    int flips = 0;
    for (int frame = 0; frame < 30 * 40; ++frame) {
        if (frame % 45 == 0 && rig.game().BolaEnJuego()) rig.PlaceBall({frame % 90 == 0 ? -1.2f : 1.2f, 4});
        rig.RunFrames(1);
        for (int i = 0; i < 2; ++i) {
            const Ctrl_PinballBarra& barra = rig.flipper(ArribaIzq + i);
            if (barra.pulsado && !before[i]) {
                const float now = engine::Time::realtime();
                if (lastStart[i] >= 0) {
                    EXPECT_GE(now - lastStart[i], 0.2f - 1e-4f) << "flipper " << i;
                }
                EXPECT_LT(barra.DistanciaBola(), barra.distMaxIAMax) << "flipper " << i;
                lastStart[i] = now;
                ++flips;
            }
            before[i] = barra.pulsado;
        }
    }
    EXPECT_GT(flips, 20);
}

TEST_F(PinballCpuTest, NoFlipperAnswersBetweenPointsNorAfterTheEnd) {
    Start(ModoJuego::Solo);
    ASSERT_TRUE(rig.ScoreInto(2));
    rig.PlaceBall({0, 8});  // where the ball was lost, next to the computer's flippers
    EXPECT_FALSE(AnythingFlips(1.3));
    ASSERT_TRUE(rig.RunUntilRunning(1));

    rig.game().puntosMax = 1;
    ASSERT_TRUE(rig.ScoreInto(1));
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    const glm::vec2 obstacle = rig.game().Obstaculo()->Body()->position();
    EXPECT_FALSE(AnythingFlips(3));
    EXPECT_EQ(rig.game().Obstaculo()->Body()->position(), obstacle);
}

}  // namespace
}  // namespace duo
