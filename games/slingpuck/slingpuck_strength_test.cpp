// The computer against scripted players over several seeds, from the menu: it beats a player who does
// nothing, and a player who slings the discs of their half at the gap as fast as a finger can loses to
// it on no more than some seeds. Scores and match lengths are printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/slingpuck/slingpuck_test_rig.hpp"

namespace duo {
namespace {

using glm::vec2;
using testing::FrameRigOptions;
using testing::SlingPuckRig;

constexpr double kLimite = 150;  // seconds: the clock and the extra time are over well before
constexpr double kFrame = 1.0 / 30;
constexpr unsigned kSemillas = 5;

struct Result {
    int human = 0;  // discs counted for the bottom player at the end
    int computer = 0;
    double segundos = 0;
    bool draw = false;
};

// A player who takes the slowest disc of their half, pulls it straight away from the gap's middle to the
// full 350 pixels over `tiron` frames and lets go, then waits `espera` frames before the next.
class Slinger {
public:
    Slinger(int tiron, int espera) : tiron_(tiron), espera_(espera) {}

    void operator()(SlingPuckRig& rig) {
        if (paso_ < 0) {
            ++paso_;
        } else if (paso_ == 0) {
            const int disco = Slowest(rig);
            if (disco < 0) return;
            desde_ = SlingPuckRig::ScreenOf(rig.discAt(disco));
            hacia_ = glm::normalize(rig.discAt(disco)) * 350.0f;  // away from the gap, at the origin
            rig.TouchDown(1, desde_);
            paso_ = 1;
        } else if (paso_ <= tiron_) {
            rig.TouchMove(1, desde_ + hacia_ * (static_cast<float>(paso_) / static_cast<float>(tiron_)));
            ++paso_;
        } else {
            rig.TouchUp(1);
            paso_ = -espera_;
        }
    }

private:
    static int Slowest(SlingPuckRig& rig) {
        int best = -1;
        float slowest = 1;  // units a second: faster discs are left to settle
        for (int i = 0; i < 10; ++i) {
            const float speed = glm::length(rig.disc(i).Velocidad());
            if (rig.disc(i).puntoJugadorAct() == 2 && speed < slowest && glm::length(rig.discAt(i)) > 0.1f) {
                best = i;
                slowest = speed;
            }
        }
        return best;
    }

    int tiron_, espera_;
    int paso_ = 0;
    vec2 desde_{0, 0}, hacia_{0, 0};
};

Result PlaySolo(SlingPuckRig& rig, const std::function<void(SlingPuckRig&)>& player) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Slingpuck");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/SlingPuck");
    EXPECT_TRUE(rig.RunUntilRunning());
    Result result;
    for (; result.segundos < kLimite && !rig.game().terminado(); result.segundos += kFrame) {
        player(rig);
        rig.RunFrames(1);
    }
    result.human = rig.game().PuntosAbajo();
    result.computer = rig.game().PuntosArriba();
    result.draw = rig.game().ventanaFin->DumpSection()["draw"];
    return result;
}

void Print(const char* who, unsigned seed, const Result& r) {
    std::printf("[ figures  ] seed %u, %s: %d-%d (human-computer)%s in %.1f s of play\n", seed, who, r.human,
                r.computer, r.draw ? ", a draw," : "", r.segundos);
}

TEST(SlingPuckStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndTheHomeButtonLeadsBackToTheMenu) {
    for (unsigned seed = 1; seed <= kSemillas; ++seed) {
        FrameRigOptions options;
        options.seed = seed;
        SlingPuckRig rig(options);
        const Result idle = PlaySolo(rig, [](SlingPuckRig&) {});
        Print("doing nothing", seed, idle);
        ASSERT_TRUE(rig.game().terminado());
        EXPECT_GT(idle.computer, idle.human);
        if (seed > 1) continue;
        ASSERT_TRUE(rig.RunUntilActive("BtnHome", 7));
        EXPECT_EQ(rig.game().ventanaFin->DumpSection()["crown"], 2);
        EXPECT_EQ(rig.PressHome(), kMenuScene);
    }
}

// A quick finger: a 0.2 s pull and 0.2 s to the next disc. For the record, a leisurely one too: a 0.4 s
// pull and 1.5 s to the next, about the computer's own pace.
TEST(SlingPuckStrengthTest, APlayerWhoSlingsAtTheGapAsFastAsAFingerCanBeatsTheComputer) {
    struct Pace {
        const char* who;
        int tiron, espera;
    };
    for (const Pace& pace : {Pace{"slinging quickly at the gap", 6, 6}, Pace{"slinging leisurely", 12, 45}}) {
        int wins = 0;
        for (unsigned seed = 1; seed <= kSemillas; ++seed) {
            FrameRigOptions options;
            options.seed = seed;
            SlingPuckRig rig(options);
            const Result r = PlaySolo(rig, Slinger(pace.tiron, pace.espera));
            Print(pace.who, seed, r);
            ASSERT_TRUE(rig.game().terminado());
            if (r.human > r.computer) ++wins;
        }
        std::printf("[ figures  ] %s, the player won %d of %u\n", pace.who, wins, kSemillas);
        if (pace.espera == 6) {
            EXPECT_GE(wins, 1);
        }
    }
}

}  // namespace
}  // namespace duo
