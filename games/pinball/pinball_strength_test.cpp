// The computer against scripted players over several seeds, from the menu: it beats a player who does
// nothing, and a player who flips whenever the ball comes within reach of one of their flippers beats
// it on some seeds. Match lengths and the longest rally are printed for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/pinball/pinball_test_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::PinballRig;
using namespace testing;

constexpr double kLimite = 600;  // seconds: a match that lasts longer has stalled
constexpr double kFrame = 1.0 / 30;

struct Result {
    int computer = 0;
    int human = 0;
    double segundos = 0;
    double rallyMasLargo = 0;  // seconds of play from a serve to the point or new serve it led to
};

// A player who flips a flipper when the ball comes within `alcance` of its arm, holds it 0.15 s and
// waits 0.3 s before the next flip of that flipper.
class Flipper {
public:
    explicit Flipper(float alcance) : alcance_(alcance) {}

    void operator()(PinballRig& rig, double ahora) {
        for (const int palanca : {AbajoIzq, AbajoDer}) {
            Hand& hand = hands_[palanca];
            const int finger = 1 + palanca;
            if (hand.down && ahora - hand.since >= 0.15) {
                rig.TouchUp(finger);
                hand.down = false;
            } else if (!hand.down && ahora - hand.since >= 0.3 && rig.game().BolaEnJuego() &&
                       rig.flipper(palanca).DistanciaBola() < alcance_) {
                rig.TouchDown(finger, PinballRig::QuarterOf(palanca));
                hand = {true, ahora};
            }
        }
    }

private:
    struct Hand {
        bool down = false;
        double since = -1;
    };
    float alcance_;
    Hand hands_[2];
};

Result PlaySolo(PinballRig& rig, const std::function<void(PinballRig&, double)>& player) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Pinball");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Pinball_3D");
    Result result;
    double rally = 0;
    for (; result.segundos < kLimite && !rig.game().terminado(); result.segundos += kFrame) {
        player(rig, result.segundos);
        rig.RunFrames(1);
        rally = rig.game().BolaEnJuego() ? rally + kFrame : 0;
        result.rallyMasLargo = std::max(result.rallyMasLargo, rally);
    }
    result.computer = rig.game().PuntosArriba();
    result.human = rig.game().PuntosAbajo();
    return result;
}

TEST(PinballStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndTheHomeButtonLeadsBackToTheMenu) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        FrameRigOptions options;
        options.seed = seed;
        PinballRig rig(options);
        const Result idle = PlaySolo(rig, [](PinballRig&, double) {});
        std::printf("[ figures  ] seed %u, doing nothing: %d-%d for the computer in %.0f s\n", seed, idle.computer,
                    idle.human, idle.segundos);
        ASSERT_TRUE(rig.game().terminado());
        EXPECT_EQ(idle.computer, 5);
        EXPECT_EQ(idle.human, 0);
        if (seed > 1) continue;
        ASSERT_TRUE(rig.RunUntilActive("BtnHome", 7));
        EXPECT_EQ(rig.PressHome(), kMenuScene);
    }
}

TEST(PinballStrengthTest, APlayerWhoFlipsWhenTheBallIsWithinReachBeatsTheComputerOnSomeSeeds) {
    int wins = 0, played = 0;
    double longestRally = 0, longestMatch = 0, shortestMatch = kLimite, total = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        FrameRigOptions options;
        options.seed = seed;
        PinballRig rig(options);
        const Result r = PlaySolo(rig, Flipper(1.1f));
        ASSERT_TRUE(rig.game().terminado()) << "seed " << seed << " ran past " << kLimite << " s";
        ++played;
        if (r.human > r.computer) ++wins;
        longestRally = std::max(longestRally, r.rallyMasLargo);
        longestMatch = std::max(longestMatch, r.segundos);
        shortestMatch = std::min(shortestMatch, r.segundos);
        total += r.segundos;
        std::printf("[ figures  ] seed %u: the flipping player %d - %d the computer in %.0f s, longest rally %.1f s\n",
                    seed, r.human, r.computer, r.segundos, r.rallyMasLargo);
    }
    std::printf("[ figures  ] the flipping player won %d of %d; matches %.0f to %.0f s (mean %.0f); longest rally "
                "%.1f s\n",
                wins, played, shortestMatch, longestMatch, total / played, longestRally);
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, played);
}

}  // namespace
}  // namespace duo
