// The match: the spawners, the clock, how it ends (the coins, extra time, the spike hits, a draw), what
// is left after the end, the pause, and tuning values that cannot work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "games/ninjas/ctrl_moneda_ninjas.hpp"
#include "games/ninjas/ninjas_test_rig.hpp"
#include "match/ctrl_pausa.hpp"

namespace duo {
namespace {

using namespace ninjas;
using testing::NinjasRig;

// A snapshot, not a link to the clone: `at` is its local position when first seen, so later
// movement doesn't change it. `calle` points two parents above the clone and is only compared, to
// tell one street from the other.
struct Aparicion {
    std::string tag;
    glm::vec3 at;
    const engine::Transform* calle;
};

class NinjasMatchTest : public ::testing::Test {
protected:
    // Usable several times in one test, as the table-driven cases below do with one rig. An ASSERT
    // that fails in here leaves only this helper, not the test that called it.
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    Ctrl_GameNinjas& game() { return rig.game(); }
    // Sets the total rather than adding to it. The field is written directly, so the ninja's own
    // update is called by hand straight after.
    void DarMonedas(Side side, int monedas) {
        rig.ninja(side).iMonedas = monedas;
        rig.ninja(side).ActualizarMonedas();
    }
    // The clones made since the last call, as they stand.
    std::vector<Aparicion> Nuevas() {
        std::vector<Aparicion> nuevas;
        for (Ctrl_ObjNinjas* objeto : rig.engine().FindComponents<Ctrl_ObjNinjas>()) {
            // The order of the two checks matters: a mover still switched off is skipped without
            // entering `vistas`, so it is reported later, once it has been switched on. For one
            // already seen, insert gives false.
            if (!objeto->enabled() || !vistas.insert(objeto).second) continue;
            nuevas.push_back({objeto->gameObject().tag(), objeto->transform().localPosition(),
                              objeto->transform().parent()->parent()});
        }
        return nuevas;
    }

    NinjasRig rig;
    // Kept for the whole test and not emptied between calls; this is what makes Nuevas report a
    // clone once.
    std::set<const Ctrl_ObjNinjas*> vistas;
};

TEST_F(NinjasMatchTest, BothStreetsGetTheSameObjectsAtTheSameMomentAndPlaceInTheSlotsShares) {
    Start();
    // Raised far above the length of the sampling, so the clock cannot end the match while spawns
    // are being counted.
    game().tMax = 1000;
    game().tSobra = 1000;
    std::map<std::string, std::vector<double>> momentos;
    std::map<float, int> alturas;  // coin heights, and spikes' by their sign
    // One frame at a time, because clones are compared where they stand when first seen and both
    // streets must get theirs within the same frame.
    for (int frame = 0; frame < 200 * 30; ++frame) {
        rig.RunFrames(1);
        std::vector<Aparicion> nuevas = Nuevas();
        if (nuevas.empty()) continue;
        std::map<std::string, std::vector<Aparicion>> porTipo;
        for (const Aparicion& a : nuevas) porTipo[a.tag].push_back(a);
        for (const auto& [tag, pares] : porTipo) {
            SCOPED_TRACE(tag);
            ASSERT_EQ(pares.size(), 2u) << "one of each on each street, in the same frame";
            EXPECT_NE(pares[0].calle, pares[1].calle);
            EXPECT_NEAR(pares[0].at.x, pares[1].at.x, 1e-4f);
            EXPECT_EQ(pares[0].at.y, pares[1].at.y);
            momentos[tag].push_back(engine::Time::time());
            // Spikes are filed under 1 or -1 and coins under their own height. The coin heights
            // are -1.3, -0.4 and 0.5, so the two kinds share the map without a clash.
            ++alturas[tag == Ctrl_ObjNinjas::kTagPinchos ? (pares[0].at.y > 0 ? 1.0f : -1.0f) : pares[0].at.y];
        }
    }
    // The waits: spikes every 1 to 3 s, coins every 0.5 to 2 s, at the street speed of 2.
    for (const auto& [tag, tiempos] : momentos) {
        SCOPED_TRACE(tag);
        const bool pinchos = tag == Ctrl_ObjNinjas::kTagPinchos;
        // Starts at 1, since a wait needs two spawns. Times are read after whole frames, hence the
        // 0.04 s allowed either way.
        for (std::size_t i = 1; i < tiempos.size(); ++i) {
            EXPECT_GE(tiempos[i] - tiempos[i - 1], (pinchos ? 1.0 : 0.5) - 0.04);
            EXPECT_LE(tiempos[i] - tiempos[i - 1], (pinchos ? 3.0 : 2.0) + 0.04);
        }
    }
    const double pinchos = static_cast<double>(momentos[Ctrl_ObjNinjas::kTagPinchos].size());
    const double monedas = static_cast<double>(momentos[Ctrl_ObjNinjas::kTagMoneda].size());
    // Enough samples for the shares below to settle. These must be ASSERTs, as they also keep the
    // divisions away from zero.
    ASSERT_GT(pinchos, 60);
    ASSERT_GT(monedas, 100);
    EXPECT_NEAR(alturas[1.0f] / pinchos, 0.49, 0.09) << "under the eaves";
    // The lookup is by exact float, so it also proves that coins stand precisely at the layout's
    // heights: a coin slightly off would be filed under another key and its share here would drop.
    // The three shares expected are about 0.22, 0.33 and 0.44.
    EXPECT_NEAR(alturas[kYMonedas[0]] / monedas, 0.66 * 0.34, 0.08) << "low coins";
    EXPECT_NEAR(alturas[kYMonedas[1]] / monedas, 0.33, 0.08) << "midway coins";
    EXPECT_NEAR(alturas[kYMonedas[2]] / monedas, 0.66 * 0.66, 0.08) << "high coins";
}

TEST_F(NinjasMatchTest, WhenTheTimeIsUpTheMoreCoinsWinAtOnce) {
    struct Caso {
        int arriba, abajo;
        int corona;
    };
    // Each case reads top coins, bottom coins, crown: 2 crowns the top player and 1 the bottom
    // one. The pair 3 and 1 is tried both ways round, so a winner fixed to one side would fail.
    for (const Caso c : {Caso{3, 1, 2}, Caso{1, 3, 1}, Caso{0, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.arriba << " to " << c.abajo);
        Start();
        rig.SinObjetos();
        DarMonedas(Side::Top, c.arriba);
        DarMonedas(Side::Bottom, c.abajo);
        game().tSobra = 0.5f;
        // With 0.5 s left the match must still run after 0.45 s and be over by 0.55 s, which pins
        // the end to the clock.
        EXPECT_FALSE(rig.RunUntilOver(0.45));
        EXPECT_TRUE(rig.RunUntilOver(0.1));
        ASSERT_TRUE(rig.RunUntilEndWindow(1.6));
        const nlohmann::json fin = game().ventanaFin->DumpSection();
        EXPECT_EQ(fin["crown"], c.corona);
        EXPECT_EQ(fin["puntosP2"], c.arriba);
        EXPECT_EQ(fin["puntosP1"], c.abajo);
    }
}

TEST_F(NinjasMatchTest, EqualCoinsPlayOnInExtraTimeAndTheFirstDifferenceEndsItAtOnce) {
    Start();
    rig.SinObjetos();
    DarMonedas(Side::Top, 2);
    DarMonedas(Side::Bottom, 2);
    game().tSobra = 0.2f;
    // 0.2 s of normal time and then 0.1 s of extra time, enough for the notice to show.
    rig.RunSeconds(0.3);
    EXPECT_TRUE(game().enProrroga());
    EXPECT_EQ(rig.TextOf("AvisoAbajo"), "Extra time! Level on coins");
    rig.RunSeconds(2.7);
    EXPECT_FALSE(game().terminado());
    for (const auto& barra : game().imgTiempo) EXPECT_EQ(barra->fillAmount, 0) << "clamped, never below 0";
    for (const auto& barra : game().imgProrroga) {
        EXPECT_TRUE(barra->gameObject().activeSelf());
        // 3 s have run since 0.2 s were left, so 2.8 s of extra time are spent. With a cap of 20 s
        // the gold bar stands at 1 - 2.8 / 20 = 0.86.
        EXPECT_NEAR(barra->fillAmount, 1 - (3 - 0.2f) / game().tProrrogaMax, 0.01f);
    }
    // Centres 0.5 apart and half widths of 0.2 each leave a gap of 0.1, which the street closes in
    // 0.05 s at speed 2. The 1 s limit below is ample.
    rig.Moneda(Side::Bottom, 0, kXNinja + 0.5f);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.ninja(Side::Bottom).iMonedas == 3; }, 1));
    // RunUntil stops as soon as the third coin counts, and no frame runs in between, so an end
    // that came one frame late would fail here.
    EXPECT_TRUE(game().terminado()) << "in the frame the coin was taken";
    ASSERT_TRUE(rig.RunUntilEndWindow(1.6));
    EXPECT_EQ(game().ventanaFin->DumpSection()["crown"], 1);
}

// Extra time lasts tProrrogaMax at most; then the fewer spike hits win, and equal hits are a draw.
TEST_F(NinjasMatchTest, AtTheEndOfExtraTimeTheFewerSpikeHitsWinAndEqualHitsAreADraw) {
    struct Caso {
        int golpesArriba, golpesAbajo;
        int corona;
        const char* figura;
    };
    // Level coins force extra time, and the hits then decide: 1 against 2 crowns the top player,
    // so the figure looked for, the bottom player's, is the losing one.
    for (const Caso c : {Caso{1, 2, 2, "Pierde"}, Caso{3, 0, 1, "Gana"}, Caso{2, 2, 0, "Empata"}}) {
        SCOPED_TRACE(c.figura);
        Start();
        rig.SinObjetos();
        rig.ninja(Side::Top).numPinchazos = c.golpesArriba;
        rig.ninja(Side::Bottom).numPinchazos = c.golpesAbajo;
        DarMonedas(Side::Top, 4);
        DarMonedas(Side::Bottom, 4);
        game().tSobra = 0.5f;
        // The end is due at 0.5 + 20 = 20.5 s. It must not have come by 20.4 s and must have come
        // by 20.6 s.
        EXPECT_FALSE(rig.RunUntilOver(0.5 + 20 - 0.1));
        EXPECT_TRUE(rig.RunUntilOver(0.2));
        ASSERT_TRUE(rig.RunUntilEndWindow(1.6));
        const nlohmann::json fin = game().ventanaFin->DumpSection();
        EXPECT_EQ(fin["crown"], c.corona);
        EXPECT_EQ(fin["puntosP1"], 4);
        EXPECT_EQ(fin["puntosP2"], 4);
        rig.RunFrames(2);
        EXPECT_TRUE(rig.Find(c.figura)) << "the bottom player's figure";
    }
}

// Objects that leave the streets are removed: the live components stay bounded all the while.
TEST_F(NinjasMatchTest, TwoIdlePlayersReachTheEndWindowInBoundedTime) {
    Start();
    const std::size_t alEmpezar = rig.engine().liveComponentCount();
    std::size_t maximo = 0;
    // The limit adds up the 60 s match, the 20 s of extra time, the 1.5 s before the end window
    // and 0.5 s to spare. Extra time runs to its cap because two idle ninjas on the same course
    // stay level.
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            maximo = std::max(maximo, rig.engine().liveComponentCount());
            return rig.EndWindowShowing();
        },
        60 + 20 + 1.5 + 0.5));
    EXPECT_LT(maximo, alEmpezar + 300);  // 133 more at the most when measured
    EXPECT_EQ(game().PuntosArriba(), game().PuntosAbajo()) << "both ran the same course";
    EXPECT_EQ(game().ventanaFin->DumpSection()["crown"], 0) << "a draw";
}

TEST_F(NinjasMatchTest, AfterTheEndNothingSpawnsOrMovesAndTheClonesGoWhenTheEndWindowOpens) {
    Start();
    rig.RunSeconds(8);  // objects on the streets
    DarMonedas(Side::Bottom, 5);
    game().tSobra = 0.01f;
    ASSERT_TRUE(rig.RunUntilOver(0.2));
    std::map<const Ctrl_ObjNinjas*, glm::vec3> donde;
    for (Ctrl_ObjNinjas* objeto : rig.engine().FindComponents<Ctrl_ObjNinjas>())
        if (objeto->enabled()) donde[objeto] = objeto->transform().localPosition();
    // Guards the loop below, which would pass without checking anything if the streets were empty.
    ASSERT_GT(donde.size(), 2u);
    const float reloj = game().tSobra;
    const float casas = game().texturaCasas();
    // Stays short of the 1.5 s or so before the end window opens, so the clones still exist and
    // the pointers kept in `donde` can be followed.
    rig.RunSeconds(1.3);
    for (const auto& [objeto, at] : donde) EXPECT_EQ(objeto->transform().localPosition(), at);
    EXPECT_EQ(game().pinchosEnCalle() + game().monedasEnCalle(), static_cast<int>(donde.size()));
    EXPECT_EQ(game().tSobra, reloj);
    EXPECT_EQ(game().texturaCasas(), casas);

    ASSERT_TRUE(rig.RunUntilEndWindow(0.5));
    rig.RunFrames(1);
    EXPECT_EQ(game().pinchosEnCalle() + game().monedasEnCalle(), 0);
    // More than three times the longest wait between spikes, so a spawner still running would have
    // shown itself.
    rig.RunSeconds(10);
    EXPECT_EQ(game().pinchosEnCalle() + game().monedasEnCalle(), 0) << "no spawner runs";
    // Clearing the clones must leave the templates they are made from alive.
    for (const auto& plantilla : game().lPosCreacionesPinchos) EXPECT_TRUE(plantilla);
    for (const auto& plantilla : game().lPosCreacionesMonedas) EXPECT_TRUE(plantilla);
}

TEST_F(NinjasMatchTest, APauseFreezesTheClockTheStreetsAndTheSpawners) {
    Start();
    rig.RunSeconds(6);
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(game().pausado());
    const float reloj = game().tSobra;
    const int objetos = game().pinchosEnCalle() + game().monedasEnCalle();
    // Called for its side effect: it marks the clones already on the streets as seen, so the call
    // after the pause can report only those made during it.
    Nuevas();
    rig.RunSeconds(30);
    EXPECT_EQ(game().tSobra, reloj);
    EXPECT_TRUE(Nuevas().empty());
    EXPECT_EQ(game().pinchosEnCalle() + game().monedasEnCalle(), objetos);
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunSeconds(1);
    // One second of play takes one second off the clock read at the pause, so the 30 paused
    // seconds are not caught up.
    EXPECT_NEAR(game().tSobra, reloj - 1, 0.1f);
}

// The street speed and the match length divide: values that are not above 0 fall back to the defaults,
// and the match spawns and ends as usual.
TEST(NinjasTuningTest, AStreetSpeedOrAMatchLengthNotAboveZeroFallsBackToItsDefault) {
    struct Caso {
        float vAct, tMax;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Caso c :
         {Caso{0, 60}, Caso{-1, 60}, Caso{nan, 60}, Caso{inf, 60}, Caso{2, 0}, Caso{2, -5}, Caso{2, nan}}) {
        SCOPED_TRACE(::testing::Message() << c.vAct << ", " << c.tMax);
        GameRecord record = NinjasRecord();
        // The usual scene is built first, because the match component must exist before its fields
        // can be spoilt. This happens while the scene is built, ahead of the match's start. `c` is
        // captured by value, so the stored function doesn't depend on the loop variable.
        record.construir = [c](engine::Scene& scene) {
            NinjasRecord().construir(scene);
            for (engine::GameObject* raiz : scene.GetRootGameObjects())
                if (auto* partida = raiz->GetComponent<Ctrl_GameNinjas>()) {
                    partida->vAct = c.vAct;
                    partida->tMax = c.tMax;
                }
        };
        testing::MatchRig<Ctrl_GameNinjas> mal(record);
        mal.Play(ModoJuego::MultiLocal);
        ASSERT_TRUE(mal.RunUntilRunning());
        // Each case spoils one value and leaves the other at 2 or 60. Both checks can hold in
        // every case only while those are the defaults, so a changed default means changing the
        // table too.
        EXPECT_EQ(mal.game().vAct, Ctrl_GameNinjas::kVelocidadPorDefecto);
        EXPECT_EQ(mal.game().tMax, Ctrl_GameNinjas::kDuracionPorDefecto);
        // Longer than the longest wait of either spawner, 3 s for spikes and 2 s for coins. After
        // 4 s of 60 the bars stand near 0.93, just above the limit tested below.
        mal.RunSeconds(4);
        EXPECT_GT(mal.game().pinchosEnCalle() + mal.game().monedasEnCalle(), 0);
        for (const auto& barra : mal.game().imgTiempo) EXPECT_GT(barra->fillAmount, 0.9f);
    }
}

}  // namespace
}  // namespace duo
