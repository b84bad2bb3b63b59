// The scrolling background switches off the shapes it has scrolled off the lane: a shape switched off by
// mistake is a hole in the skyline, the stars or the floor's stripes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/jetpack/ctrl_fondo_jetpack.hpp"
#include "games/jetpack/jetpack_test_rig.hpp"

namespace duo {
namespace {

using testing::JetpackRig;

// Whether what `forma` draws reaches the screen's width, whatever its height.
bool DibujaEnPantalla(engine::ShapeRenderer& forma, const engine::Camera& camera) {
    engine::DrawList list;
    engine::RenderContext context{list, &camera, nullptr, 1};
    forma.Draw(context);
    float menor = engine::kScreenWidth, mayor = 0;
    for (const engine::Vertex& v : list.vertices())
        menor = std::min(menor, v.position.x), mayor = std::max(mayor, v.position.x);
    for (const engine::DrawBatch& batch : list.batches())
        if (batch.isRect) menor = std::min(menor, batch.rectMin.x), mayor = std::max(mayor, batch.rectMax.x);
    return mayor > 0 && menor < engine::kScreenWidth;
}

TEST(JetpackFondoTest, WhereverEitherLaneHasScrolledToNoShapeThatReachesTheScreenIsSwitchedOff) {
    JetpackRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    int apagadas = 0;
    for (Ctrl_FondoJetpack* fondo : {rig.game().fondoP1.get(), rig.game().fondoP2.get()}) {
        ASSERT_NE(fondo, nullptr);
        // Steps that land all over each layer's period, the slowest layer's whole period included.
        for (int paso = 0; paso < 45; ++paso) {
            fondo->Avanzar(263.3f);
            for (const Ctrl_FondoJetpack::Capa& capa : fondo->capas)
                for (engine::ShapeRenderer* forma : capa.objeto->GetComponentsInChildren<engine::ShapeRenderer>(true)) {
                    if (forma->enabled()) continue;
                    ++apagadas;
                    ASSERT_FALSE(DibujaEnPantalla(*forma, *camera))
                        << forma->gameObject().name() << " at step " << paso << " is switched off on screen";
                }
        }
    }
    EXPECT_GT(apagadas, 0) << "the copies beyond the lane's edges are switched off";
}

}  // namespace
}  // namespace duo
