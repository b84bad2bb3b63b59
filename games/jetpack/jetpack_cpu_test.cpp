// The computer pilot: which zone it aims at, its look-ahead, and the pace of its decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "games/jetpack/jetpack_test_rig.hpp"

namespace duo {
namespace {

using namespace jetpack;
using testing::JetpackRig;

class JetpackCpuTest : public ::testing::Test {
protected:
    // A Solo match in play with no lane objects; with `pensando` false the computer decides only when a
    // test asks it to.
    void Start(bool pensando) {
        rig.Play(ModoJuego::Solo);
        ASSERT_TRUE(rig.RunUntilRunning());
        rig.SinObjetos();
        if (!pensando) rig.usuario(2).StopAllCoroutines();
        zonas = rig.Zonas();
        ASSERT_EQ(zonas.size(), 5u);
    }
    float AlturaZona(std::size_t z) { return zonas[z]->transform().localPosition().y; }
    // The character still, at a height of its lane, moving at `velocidad` lane units a second towards
    // its ceiling.
    void Colocar(float altura, float velocidad) {
        Ctrl_JetpackUsuario& cpu = rig.usuario(2);
        const glm::vec3 at = cpu.transform().localPosition();
        cpu.transform().SetLocalPosition({at.x, altura, 0});
        cpu.body->SetVelocity({0, -velocidad * kEscalaCarril});  // its lane runs against world y
    }

    JetpackRig rig;
    std::vector<Ctrl_DetectorIAJetpack*> zonas;
};

TEST_F(JetpackCpuTest, WithEveryZoneEmptyItFliesAtTheMiddleZonesHeight) {
    Start(true);
    rig.RunSeconds(4);
    float bajo = 1e9f, alto = -1e9f, suma = 0;
    constexpr int kFrames = 30 * 4;
    for (int frame = 0; frame < kFrames; ++frame) {
        rig.RunFrames(1);
        bajo = std::min(bajo, rig.Altura(2));
        alto = std::max(alto, rig.Altura(2));
        suma += rig.Altura(2);
    }
    EXPECT_EQ(rig.usuario(2).alturaObjCPU, AlturaZona(0));
    EXPECT_EQ(AlturaZona(0), 0);
    // It hovers about the middle, swinging as each decision holds for 0.4 s, never near a wall.
    std::printf("[ figures  ] hovering between %.0f and %.0f, %.0f on average\n", bajo, alto, suma / kFrames);
    EXPECT_NEAR(suma / kFrames, 0, 50);
    EXPECT_GT(bajo, -2 * kAltoZona);
    EXPECT_LT(alto, 2 * kAltoZona);
}

TEST_F(JetpackCpuTest, ItAimsAtTheBestZoneTheEarlierOneOnEqualScoresAndKeepsItsAimWhenAllAreHopeless) {
    Start(false);
    const float xZona = (kXZona.x + kXZona.y) / 2;
    Ctrl_JetpackUsuario& cpu = rig.usuario(2);
    // A mine in the first zone and coins in the third: -5, 0, +5, 0, 0.
    Ctrl_MinaJetpack& mina = rig.Mina(2, {xZona, AlturaZona(0)});
    Ctrl_PackMonedasJetpack& monedas = rig.Monedas(2, {xZona, AlturaZona(2)});
    rig.RunFrames(2);
    ASSERT_EQ(zonas[0]->iPuntos, -5);
    ASSERT_EQ(zonas[2]->iPuntos, 5);
    cpu.ActualizarCpu();
    EXPECT_EQ(cpu.alturaObjCPU, AlturaZona(2));
    EXPECT_NEAR(cpu.ultimaActCpu, engine::Time::time(), 1e-6f);

    // The same coins in the second zone too: the earlier of the two wins.
    rig.Monedas(2, {xZona, AlturaZona(1)});
    rig.RunFrames(2);
    ASSERT_EQ(zonas[1]->iPuntos, 5);
    cpu.ActualizarCpu();
    EXPECT_EQ(cpu.alturaObjCPU, AlturaZona(1));

    // Every zone at -100 or worse: the aim stays where it was.
    engine::Destroy(mina.gameObject());
    engine::Destroy(monedas.gameObject());
    rig.RunFrames(1);
    for (auto* zona : zonas) zona->iPuntos = -100;
    cpu.ActualizarCpu();
    EXPECT_EQ(cpu.alturaObjCPU, AlturaZona(1));
}

TEST_F(JetpackCpuTest, ItThrustsWhereItWillBeAQuarterOfASecondOnIsBelowItsAim) {
    Start(false);
    struct Caso {
        const char* nombre;
        float altura, velocidad;  // lane units, and lane units a second towards the ceiling
        bool empuja;
    };
    const Caso casos[] = {
        {"below, at rest", -100, 0, true},
        {"below, rising fast: it lets go early", -100, 600, false},
        {"below, rising slowly", -100, 200, true},
        {"above, at rest", 100, 0, false},
        {"above, falling fast: it thrusts early", 100, -600, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Colocar(caso.altura, caso.velocidad);
        rig.usuario(2).ActualizarCpu();
        EXPECT_EQ(rig.usuario(2).alturaObjCPU, 0);
        EXPECT_EQ(rig.game().impulsoPedido(2), caso.empuja);
    }
}

TEST_F(JetpackCpuTest, ItDecidesEveryFourTenthsOfASecondOfPlayAndNeverWhilePaused) {
    Start(true);
    std::vector<float> decisiones;
    const auto Correr = [&](double segundos) {
        for (double t = 0; t < segundos; t += 1.0 / 30) {
            rig.RunFrames(1);
            const float ultima = rig.usuario(2).ultimaActCpu;
            if (decisiones.empty() || ultima != decisiones.back()) decisiones.push_back(ultima);
        }
    };
    Correr(4);
    const std::size_t antes = decisiones.size();
    rig.PressKey(engine::KeyCode::Escape);
    Correr(3);
    EXPECT_EQ(decisiones.size(), antes) << "no decision behind the pause window";
    rig.PressKey(engine::KeyCode::Escape);
    Correr(4);
    ASSERT_GE(decisiones.size(), 18u);
    int seguidas = 0;
    for (std::size_t i = 2; i < decisiones.size(); ++i) {
        const float paso = decisiones[i] - decisiones[i - 1];
        EXPECT_GE(paso, 0.4f - 1e-3f);
        seguidas += paso < 0.45f ? 1 : 0;
    }
    EXPECT_GE(seguidas, static_cast<int>(decisiones.size()) - 4);
}

}  // namespace
}  // namespace duo
