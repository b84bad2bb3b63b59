// The bulb scoreboard that Sumo, Duel and Slaps show.
#include <gtest/gtest.h>

#include "frame/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/image.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"

namespace duo {
namespace {

// Each test gets a fresh rig whose scene holds just a canvas and a board of three bulbs. The
// pointer to the board is filled in by the scene's builder, so it can be used only once the scene
// has been loaded.
class MarcadorTest : public ::testing::Test {
protected:
    MarcadorTest() {
        rig.RegisterScene("Marcador", [this](engine::Scene& scene) {
            marcador = &MakeMarcadorSumo(ui::MakeCanvas(scene, "Lienzo", 0).transform(), "Marcador", {540, 960}, 3);
        });
        rig.LoadScene("Marcador");
    }
    // Lists the colours in bulb order, so a single comparison checks both which bulbs are lit and
    // in what order.
    std::vector<engine::Color> Colores() const {
        std::vector<engine::Color> colores;
        for (const auto& bombilla : marcador->lBombillas) colores.push_back(bombilla->color);
        return colores;
    }

    engine::testing::TestRig rig;
    Ctrl_MarcadorSumo* marcador = nullptr;
};

TEST_F(MarcadorTest, LightsBulbsInOrderAndStartsOverWhenReset) {
    const engine::Color win = marcador->colorWin, lose = marcador->colorLose, off = marcador->colorInicio;
    EXPECT_EQ(Colores(), (std::vector<engine::Color>{off, off, off}));
    marcador->SetResultado(true);
    marcador->SetResultado(false);
    EXPECT_EQ(Colores(), (std::vector<engine::Color>{win, lose, off}));
    marcador->Reiniciar();
    EXPECT_EQ(Colores(), (std::vector<engine::Color>{off, off, off}));
    // Colours alone would not show that the count went back too; this result must land on the
    // first bulb again.
    marcador->SetResultado(false);
    EXPECT_EQ(Colores(), (std::vector<engine::Color>{lose, off, off}));
}

TEST_F(MarcadorTest, APointPastTheLastBulbLightsNothing) {
    // Five results for three bulbs: the last two must not raise the count.
    for (int i = 0; i < 5; ++i) marcador->SetResultado(true);
    EXPECT_EQ(marcador->encendidas(), 3);
    marcador->Reiniciar();
    marcador->SetResultado(false);
    EXPECT_EQ(marcador->lBombillas[0]->color, marcador->colorLose);
}

}  // namespace
}  // namespace duo
