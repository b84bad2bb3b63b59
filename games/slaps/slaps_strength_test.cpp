// The computer opponent against scripted players, from the menu, over several seeds: it beats a player
// who does nothing, and loses to one who dodges its slaps within 0.15 s and slaps as soon as allowed; it
// dodges that player's slaps about 29 times in 100 and never flinches. The figures are printed for the
// record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/slaps/slaps_test_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::SlapsRig;

constexpr double kVentana = 240;  // seconds a match may take at most
constexpr int kReaccion = 4;      // frames (0.13 s) from the computer's slap to the player's dodge

struct Result {
    int cpu = 0, humano = 0;
    double segundos = 0;
    int golpesHumano = 0, esquivadosPorCpu = 0;
    int escapesCpu = 0;  // flinches of the computer
};

// From the menu into a match against the computer; then `player` before every frame until the end.
Result PlaySolo(SlapsRig& rig, const std::function<void(SlapsRig&, Result&)>& player) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Manotazos");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Manotazos_3D");
    Result result;
    for (; result.segundos < kVentana && !rig.game().terminado(); result.segundos += SlapsRig::kFrame) {
        player(rig, result);
        if (rig.game().turnoAtacar == 2) result.escapesCpu = std::max(result.escapesCpu, rig.game().escapesCobardes);
        rig.RunFrames(1);
    }
    result.cpu = rig.game().PuntosArriba();
    result.humano = rig.game().PuntosAbajo();
    return result;
}

// Dodges every slap of the computer kReaccion frames after it starts, and slaps the moment it may.
class Competente {
public:
    void operator()(SlapsRig& rig, Result& result) {
        const Ctrl_GameManotazos& game = rig.game();
        rig.TouchUp(1);
        if (pendiente_ && game.turnoAtacar == 1) {
            ++result.esquivadosPorCpu;
            pendiente_ = false;
        } else if (pendiente_ && !game.iniciado()) {
            pendiente_ = false;  // it landed
        }
        if (game.turnoAtacar == 1) {
            visto_ = game.ataqueLanzado ? visto_ + 1 : 0;
            if (visto_ == kReaccion) rig.TouchDown(1, kAbajo);
            return;
        }
        if (game.iniciado() && game.puedoAtacar && !game.ataqueLanzado && !pendiente_) {
            rig.TouchDown(1, kAbajo);
            ++result.golpesHumano;
            pendiente_ = true;
        }
    }

private:
    static constexpr glm::vec2 kAbajo{540, 420};
    int visto_ = 0;  // frames since the computer's slap started, counted from its first
    bool pendiente_ = false;  // a slap of the player awaits its result
};

TEST(SlapsStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndTheHomeButtonLeadsBackToTheMenu) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        FrameRigOptions options;
        options.seed = seed;
        SlapsRig rig(options);
        const Result r = PlaySolo(rig, [](SlapsRig&, Result&) {});
        std::printf("[ figures  ] seed %u, doing nothing: %d-%d for the computer in %.0f s\n", seed, r.cpu, r.humano,
                    r.segundos);
        EXPECT_EQ(r.cpu, 5);
        EXPECT_EQ(r.humano, 0);
        if (seed == 1) {
            ASSERT_TRUE(rig.RunUntilActive("BtnHome", 6));
            EXPECT_EQ(rig.PressHome(), kMenuScene);
        }
    }
}

TEST(SlapsStrengthTest, APlayerWhoDodgesQuicklyAndSlapsAtOnceBeatsTheComputer) {
    int golpes = 0, esquivados = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        FrameRigOptions options;
        options.seed = seed;
        SlapsRig rig(options);
        const Result r = PlaySolo(rig, Competente());
        std::printf("[ figures  ] seed %u, quick player: %d-%d for the player in %.0f s; %d of %d slaps dodged\n",
                    seed, r.humano, r.cpu, r.segundos, r.esquivadosPorCpu, r.golpesHumano);
        EXPECT_EQ(r.humano, 5);
        EXPECT_LT(r.cpu, 5);
        EXPECT_EQ(r.escapesCpu, 0);
        golpes += r.golpesHumano;
        esquivados += r.esquivadosPorCpu;
    }
    const double tasa = static_cast<double>(esquivados) / golpes;
    std::printf("[ figures  ] the computer dodged %d of %d slaps (%.0f %%)\n", esquivados, golpes, 100 * tasa);
    EXPECT_GT(tasa, 0.2);
    EXPECT_LT(tasa, 0.4);
}

}  // namespace
}  // namespace duo
