// Shapes switched off while they show nothing, to spare their drawing: the background's shapes scrolled off
// the lane, and the pilot's flash and glow while clear. One switched off by mistake is a hole in the
// skyline, the stars or the floor's stripes, or a hit or a coin the pilot does not show.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.hpp"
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

TEST(JetpackCullingTest, WhereverEitherLaneHasScrolledToNoShapeThatReachesTheScreenIsSwitchedOff) {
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

// Whether the pilot's shape `nombre` shows: switched on and not wholly clear.
bool Muestra(JetpackRig& rig, const char* nombre) {
    engine::Transform* parte = rig.usuario(1).animDibujo->transform().Find(nombre);
    const auto* forma = parte ? parte->gameObject().GetComponent<engine::ShapeRenderer>() : nullptr;
    return forma && forma->enabled() && forma->color.a > 0;
}

TEST(JetpackCullingTest, AHitFlashesThePilotAndACoinMakesItGlowUntilTheirClipsEnd) {
    JetpackRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.SinObjetos();
    EXPECT_FALSE(Muestra(rig, "Destello"));
    EXPECT_FALSE(Muestra(rig, "Brillo"));
    struct Caso {
        void (Ctrl_JetpackUsuario::*suceso)();
        const char* forma;
    };
    for (const Caso& caso :
         {Caso{&Ctrl_JetpackUsuario::QuitarPuntos, "Destello"}, Caso{&Ctrl_JetpackUsuario::AddPunto, "Brillo"}}) {
        (rig.usuario(1).*caso.suceso)();
        rig.RunSeconds(0.05);
        EXPECT_TRUE(Muestra(rig, caso.forma)) << caso.forma << " shows";
        rig.RunSeconds(0.6);
        EXPECT_FALSE(Muestra(rig, caso.forma)) << caso.forma << " is gone once its clip ends";
    }
}

}  // namespace
}  // namespace duo
