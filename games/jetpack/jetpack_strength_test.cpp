// The computer against scripted players, from the menu, over several seeds: it beats a player who does
// nothing, and a player who flies towards the coins ahead and away from the mines and missiles beats it on
// some seeds. The figures are printed for the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/jetpack/jetpack_test_rig.hpp"

namespace duo {
namespace {

using namespace jetpack;
using glm::vec2;
using testing::FrameRigOptions;
using testing::JetpackRig;

constexpr double kLimite = 120;  // seconds: more than the longest match (60 s and 20 s of extra time)
constexpr unsigned kSemillas = 6;

struct Resultado {
    int humano = 0, cpu = 0;
    double segundos = 0;
    bool empate = false;
};

// From the menu into a match against the computer, then `jugador` every frame until the match is over.
Resultado JugarSolo(JetpackRig& rig, const std::function<void(JetpackRig&)>& jugador) {
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Jetpack");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Jetpack");
    EXPECT_TRUE(rig.RunUntilRunning());
    Resultado resultado;
    for (; resultado.segundos < kLimite && !rig.game().terminado(); resultado.segundos += 1.0 / 30) {
        jugador(rig);
        rig.RunFrames(1);
    }
    EXPECT_TRUE(rig.game().terminado());
    resultado.humano = rig.game().PuntosAbajo();
    resultado.cpu = rig.game().PuntosArriba();
    EXPECT_TRUE(rig.RunUntilEndWindow(2));
    resultado.empate = rig.game().ventanaFin->desenlace == Desenlace::Empate;
    return resultado;
}

// What lies ahead in the bottom lane, in its units: coins, and mines and missiles.
struct Cosa {
    vec2 at;
    bool moneda;
    float velocidad;
};

std::vector<Cosa> Delante(JetpackRig& rig) {
    std::vector<Cosa> cosas;
    for (const engine::Transform* hijo : rig.Carril(1).children()) {
        const engine::GameObject& objeto = hijo->gameObject();
        if (!objeto.activeSelf()) continue;
        const vec2 at(hijo->localPosition());
        if (const auto* mina = objeto.GetComponent<Ctrl_MinaJetpack>(); mina && !mina->explotada())
            cosas.push_back({at, false, mina->fVel});
        else if (const auto* misil = objeto.GetComponent<Ctrl_MisilJetpack>(); misil && !misil->explotado())
            cosas.push_back({at, false, misil->fVel});
        else if (const auto* pack = objeto.GetComponent<Ctrl_PackMonedasJetpack>())
            for (const engine::Transform* moneda : hijo->children())
                if (moneda->gameObject().activeSelf())
                    cosas.push_back({at + vec2(moneda->localPosition()), true, pack->fVel});
    }
    return cosas;
}

// Aims, every frame, at the height that scores best over what comes within the next 2.5 s (each thing
// weighing less the later it comes), and holds the thrust while that height lies above where it will be
// a fifth of a second on.
void Piloto(JetpackRig& rig) {
    const std::vector<Cosa> cosas = Delante(rig);
    const float y = rig.Altura(1);
    float mejor = y, puntos = -1e9f;
    for (float candidata = -290; candidata <= 290; candidata += 10) {
        float suma = -0.002f * std::abs(candidata - y);
        for (const Cosa& cosa : cosas) {
            const float llega = (cosa.at.x - kXPersonaje) / std::max(cosa.velocidad, 1.0f);
            if (llega < -0.3f || llega > 2.5f) continue;
            const float peso = 1 / (1 + std::max(llega, 0.0f));
            const float lejos = std::abs(candidata - cosa.at.y);
            if (cosa.moneda && lejos < 55) suma += peso;
            if (!cosa.moneda && lejos < 110) suma -= 6 * peso;
        }
        if (suma > puntos) {
            puntos = suma;
            mejor = candidata;
        }
    }
    const float velocidad = rig.body(1).velocity().y / kEscalaCarril;
    const bool empujar = mejor > y + 0.2f * velocidad;
    const bool sostiene = rig.input().FindTouch(1) != nullptr;
    if (empujar && !sostiene) rig.Sostener(1);
    if (!empujar && sostiene) rig.Soltar(1);
}

TEST(JetpackStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndAPilotWhoDodgesAndCollectsBeatsItOnSomeSeeds) {
    int ganaQuieto = 0, ganaPiloto = 0;
    double duraQuieto = 0, duraPiloto = 0;
    int cpuQuieto = 0, cpuPiloto = 0, puntosQuieto = 0, puntosPiloto = 0;
    for (unsigned semilla = 1; semilla <= kSemillas; ++semilla) {
        FrameRigOptions options;
        options.seed = semilla;
        Resultado quieto, piloto;
        {
            JetpackRig rig(options);
            quieto = JugarSolo(rig, [](JetpackRig&) {});
        }
        {
            JetpackRig rig(options);
            piloto = JugarSolo(rig, Piloto);
        }
        ganaQuieto += quieto.humano > quieto.cpu ? 1 : 0;
        ganaPiloto += piloto.humano > piloto.cpu ? 1 : 0;
        duraQuieto += quieto.segundos;
        duraPiloto += piloto.segundos;
        cpuQuieto += quieto.cpu;
        cpuPiloto += piloto.cpu;
        puntosQuieto += quieto.humano;
        puntosPiloto += piloto.humano;
        std::printf("[ figures  ] seed %u: doing nothing %d-%d in %.1f s%s; the pilot %d-%d in %.1f s%s\n", semilla,
                    quieto.humano, quieto.cpu, quieto.segundos, quieto.empate ? " (draw)" : "", piloto.humano,
                    piloto.cpu, piloto.segundos, piloto.empate ? " (draw)" : "");
    }
    std::printf(
        "[ figures  ] over %u seeds: doing nothing wins %d (%.1f points to the computer's %.1f, %.1f s), the pilot "
        "wins %d (%.1f to %.1f, %.1f s)\n",
        kSemillas, ganaQuieto, static_cast<double>(puntosQuieto) / kSemillas,
        static_cast<double>(cpuQuieto) / kSemillas, duraQuieto / kSemillas, ganaPiloto,
        static_cast<double>(puntosPiloto) / kSemillas, static_cast<double>(cpuPiloto) / kSemillas,
        duraPiloto / kSemillas);
    EXPECT_EQ(ganaQuieto, 0);
    EXPECT_GE(ganaPiloto, 1);
}

TEST(JetpackStrengthTest, TheEndWindowLeadsBackToTheMenu) {
    JetpackRig rig;
    JugarSolo(rig, [](JetpackRig&) {});
    ASSERT_TRUE(rig.RunUntilActive("BtnHome", 7));
    EXPECT_EQ(rig.PressHome(), kMenuScene);
}

}  // namespace
}  // namespace duo
