// The robots: pushes aimed at the rival and as strong as the distance, the debt of a wrong press, the
// fall and the way back for the next round, the clash effect.
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/sumo_test_support.hpp"

namespace duo::sumo::testing {
namespace {

// Player 2's robot stands still at its mark; player 1's is put at `haciaRival` from it, then player 2
// presses the ring's colour.
TEST_F(SumoTest, APushAimsAtTheRivalAndGrowsWithTheDistance) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    const glm::vec3 base = body(2).position();
    float porMetro = -1;
    for (glm::vec2 haciaRival : {glm::vec2(0, 2), glm::vec2(0, 4.5f), glm::vec2(-2.5f, 2.5f), glm::vec2(1.5f, 5)}) {
        SCOPED_TRACE(std::to_string(haciaRival.x) + ", " + std::to_string(haciaRival.y));
        UntilFreshColour();
        body(2).SetPosition(base);
        body(2).SetVelocity({0, 0, 0});
        body(1).SetPosition(base + glm::vec3(haciaRival, 0));
        body(1).SetVelocity({0, 0, 0});
        Pulsar(2, Correcto());
        rig.RunFrames(1);
        const glm::vec2 v(body(2).velocity());
        EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(haciaRival)), 0.999f);
        const float ratio = glm::length(v) / glm::length(haciaRival);
        if (porMetro < 0) porMetro = ratio;
        EXPECT_NEAR(ratio, porMetro, 0.03f * porMetro);  // the same speed per metre of distance
    }
}

// The presses of one player, W wrong and C correct, and whether each C pushes.
TEST_F(SumoTest, AWrongPressCostsTheNextGoodOneOnly) {
    struct Caso {
        std::string pulsaciones;
        std::vector<bool> empuja;
    };
    const std::vector<Caso> casos{
        {"C", {true}}, {"WC", {false}}, {"WCC", {false, true}}, {"WWC", {false}}, {"WWCC", {false, true}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pulsaciones);
        Start(ModoJuego::MultiLocal);
        PlayUntilRunning();
        UntilFreshColour();
        std::vector<bool> empuja;
        for (char pulsacion : caso.pulsaciones) {
            const float antes = body(2).velocity().y;
            Pulsar(2, pulsacion == 'C' ? Correcto() : Incorrecto());
            rig.RunFrames(1);
            if (pulsacion == 'C') empuja.push_back(body(2).velocity().y > antes + 1);
        }
        EXPECT_EQ(empuja, caso.empuja);
    }
}

TEST_F(SumoTest, ARobotOutFallsShrinkingAndDarkeningAndComesBackForTheNextRound) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    const glm::vec3 salida = body(2).position();
    engine::Transform& modelo = *luchador(2).transform().Find("Modelo");
    const auto* chasis = modelo.Find("Tamano/Carroceria/Chasis")->gameObject().GetComponent<engine::MeshRenderer>();
    Sacar(2);
    rig.RunSeconds(0.8);
    EXPECT_GT(body(2).position().z, 1);  // away from the camera, towards the spikes
    EXPECT_LT(modelo.localScale().x, 0.9f);
    ASSERT_TRUE(chasis->propertyBlock().GetColor("_BaseColor"));
    EXPECT_LT(chasis->propertyBlock().GetColor("_BaseColor")->r, 0.9f);

    ASSERT_TRUE(RunUntil([&] { return !luchador(2).gameObject().activeSelf(); }, 3));
    engine::GameObject* explosion = rig.Find("pfExplosion");
    ASSERT_TRUE(explosion);
    EXPECT_GT(explosion->transform().position().z, kZPinchos - 1);

    PlayUntilRunning();
    EXPECT_TRUE(luchador(2).gameObject().activeSelf());
    EXPECT_LT(glm::length(body(2).position() - salida), 0.02f);
    EXPECT_NEAR(modelo.localScale().x, 1, 1e-4f);
    EXPECT_EQ(chasis->propertyBlock().GetColor("_BaseColor")->r, 1);
    rig.RunSeconds(3);
    EXPECT_FALSE(rig.Find("pfExplosion"));  // gone 5 s after the blast
}

TEST_F(SumoTest, AClashMakesOneEffectAndOneSoundThatGoAway) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    UntilFreshColour();
    body(1).SetPosition(body(2).position() + glm::vec3(0, 2, 0));
    Pulsar(2, Correcto());
    const auto efectos = [&] {
        int count = 0;
        for (engine::Transform* hijo : juego().goNodo3D->transform().children())
            if (hijo->gameObject().name() == "pfParticulasChoque") ++count;
        return count;
    };
    ASSERT_TRUE(RunUntil([&] { return efectos() > 0; }, 1.5));
    EXPECT_EQ(efectos(), 1);
    EXPECT_EQ(Sonando(juego().audioChoque), 1);
    EXPECT_NEAR(juego().goNodo3D->transform().children().front()->localPosition().z, 0, 1e-5f);
    rig.RunSeconds(0.4);
    EXPECT_LE(efectos(), 1);
    rig.RunSeconds(1);
    EXPECT_EQ(efectos(), 0);
}

}  // namespace
}  // namespace duo::sumo::testing
