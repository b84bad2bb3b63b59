// The computer opponent against scripted players, from the menu: it beats a player who does nothing, and
// a player who only guards the goal concedes fewer goals. The figures are printed for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "frame/scene_names.hpp"
#include "engine/core/scene_manager.hpp"
#include "games/airhockey/hockey_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::HockeyRig;

constexpr double kVentana = 150;  // seconds of match the two players are compared over

struct Result {
    int concedidos = 0;  // by the bottom player
    int marcados = 0;
    double segundos = 0;  // until the end, or kVentana
};

// From the menu into a match against the computer, then `player` every frame until the match ends or
// kVentana seconds have passed.
Result PlaySolo(HockeyRig& rig, const std::function<void(HockeyRig&)>& player) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Hockey");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Hockey");
    Result result;
    for (; result.segundos < kVentana && !rig.game().terminado(); result.segundos += 1.0 / 30) {
        player(rig);
        rig.RunFrames(1);
    }
    result.concedidos = rig.game().PuntosArriba();
    result.marcados = rig.game().PuntosAbajo();
    return result;
}

// Keeps the mallet just in front of its goal, level with the puck, and never goes for it.
void Guard(HockeyRig& rig) {
    const glm::vec2 puck(rig.puck().transform().position());
    const float x = std::clamp(puck.x, -hockey::kMouthHalfWidth - 0.4f, hockey::kMouthHalfWidth + 0.4f);
    const glm::vec2 finger = HockeyRig::ScreenOf({x, -hockey::kHalfLength + 1.1f});
    if (engine::Input::touchCount() == 0)
        rig.TouchDown(1, finger);
    else
        rig.TouchMove(1, finger);
}

TEST(HockeyStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndTheHomeButtonLeadsBackToTheMenu) {
    HockeyRig rig;
    const Result passive = PlaySolo(rig, [](HockeyRig&) {});
    std::printf("[ figures  ] doing nothing: %d-%d for the computer in %.0f s\n", passive.concedidos, passive.marcados,
                passive.segundos);
    EXPECT_TRUE(rig.game().terminado());
    EXPECT_EQ(passive.concedidos, 5);
    EXPECT_EQ(passive.marcados, 0);
    ASSERT_TRUE(rig.RunUntilActive("BtnHome", 7));
    EXPECT_EQ(rig.game().ventanaFin->DumpSection()["crown"], 2);
    EXPECT_EQ(rig.PressHome(), kMenuScene);
}

TEST(HockeyStrengthTest, APlayerWhoOnlyGuardsTheGoalConcedesFewerGoalsThanOneWhoDoesNothing) {
    int passive = 0, guard = 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        FrameRigOptions options;
        options.seed = seed;  // which side serves first
        Result a, b;
        {
            HockeyRig idle(options);
            a = PlaySolo(idle, [](HockeyRig&) {});
        }
        {
            HockeyRig guarding(options);
            b = PlaySolo(guarding, Guard);
        }
        passive += a.concedidos;
        guard += b.concedidos;
        std::printf(
            "[ figures  ] seed %u, %.0f s at most: doing nothing concedes %d (in %.0f s), guarding concedes %d\n", seed,
            kVentana, a.concedidos, a.segundos, b.concedidos);
    }
    EXPECT_LT(guard, passive);
}

}  // namespace
}  // namespace duo
