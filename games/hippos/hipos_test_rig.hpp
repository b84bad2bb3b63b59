#pragma once
// For the game's tests: the application frame with the Hippos scene registered, and what a test does on
// the table: a tap in a hippo's half, a ball put in a hippo's mouth, the balls on the table, the sounds.
#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/hippos/ctrl_creador_pelotas.hpp"
#include "games/hippos/ctrl_game_hipos.hpp"
#include "games/hippos/ctrl_hipo.hpp"
#include "games/hippos/ctrl_pelota_hipo.hpp"
#include "games/hippos/hipos_look.hpp"
#include "games/hippos/hipos_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class HiposRig : public MatchRig<Ctrl_GameHipos> {
public:
    explicit HiposRig(FrameRigOptions options = {}) : MatchRig(HiposRecord(), options) {}

    Ctrl_Hipo& hipo(int iJugador) { return *game().hipo(iJugador); }
    std::vector<Ctrl_PelotaHipo*> pelotas() { return engine().FindComponents<Ctrl_PelotaHipo>(); }
    std::vector<Ctrl_PelotaHipo*> pelotasEnJuego() {
        std::vector<Ctrl_PelotaHipo*> enJuego = pelotas();
        std::erase_if(enJuego, [](const Ctrl_PelotaHipo* p) { return !p->enJuego() || p->comida(); });
        return enJuego;
    }

    // A screen point in the middle of hippo iJugador's half (1: the top one).
    static glm::vec2 EnMitad(int iJugador) { return iJugador == 1 ? glm::vec2(540, 1500) : glm::vec2(540, 420); }
    // A finger of hippo iJugador's player down for one frame, then up for one.
    void Tap(int iJugador, int finger = 1) {
        TouchDown(finger, EnMitad(iJugador));
        RunFrames(1);
        TouchUp(finger);
        RunFrames(1);
    }

    // The middle of hippo iJugador's open mouth, and whether a world point is inside it.
    static glm::vec2 CentroBoca(int iJugador) { return hipos::CentroBocaAbierta(iJugador); }
    static bool AlAlcance(int iJugador, glm::vec2 at) { return hipos::EnBocaAbierta(iJugador, at); }

    // Stops both launchers, so that a test counts only the balls it expects.
    void SinLanzadores() {
        for (Ctrl_CreadorPelotas* lanzador : engine().FindComponents<Ctrl_CreadorPelotas>())
            lanzador->StopAllCoroutines();
    }
    // Waits for `count` balls in play, stops the launchers and removes every other ball, so that the test's
    // balls are the only ones on the table; answers them (fewer if they did not come within 10 s).
    std::vector<Ctrl_PelotaHipo*> SoloEstas(int count) {
        RunUntilBalls(count, 10);
        SinLanzadores();
        std::vector<Ctrl_PelotaHipo*> estas = pelotasEnJuego();
        if (static_cast<int>(estas.size()) > count) estas.resize(static_cast<std::size_t>(count));
        for (Ctrl_PelotaHipo* p : pelotas())
            if (std::find(estas.begin(), estas.end(), p) == estas.end()) engine::Destroy(p->gameObject());
        RunFrames(1);
        return estas;
    }
    // Runs until `count` balls are in play, for at most `seconds`.
    bool RunUntilBalls(int count, double seconds) {
        return RunUntil([&] { return static_cast<int>(pelotasEnJuego().size()) >= count; }, seconds);
    }
    // A ball in play put at rest at a world point.
    static void Poner(Ctrl_PelotaHipo& pelota, glm::vec2 at) {
        engine::Rigidbody2D& body = *pelota.body();
        body.SetPosition(at);
        body.SetVelocity({0, 0});
    }
    // Turns a ball black, as the draw would have.
    void HacerNegra(Ctrl_PelotaHipo& pelota) {
        if (pelota.negra()) return;
        pelota.iValor = kValorNegra;
        ++game().contNegros;
    }

    // Sounds of `clip` playing now.
    int Playing(const engine::AudioClipRef& clip) {
        const auto& sources = AudioManager::Instance->fxSources_;
        return static_cast<int>(std::count_if(sources.begin(), sources.end(), [&](const SourceRef& s) {
            return s && s->clip == clip && s->isPlaying();
        }));
    }
};

}  // namespace duo::testing
