#pragma once
// For the game's tests: the application frame with the sling-puck scene registered, and the moves a test
// makes on the board (a disc placed, a pull made with a finger, a match started with a shorter clock).
#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "audio/audio_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "frame/game_manager.hpp"
#include "games/slingpuck/ctrl_disco_slingpuck.hpp"
#include "games/slingpuck/ctrl_game_slingpuck.hpp"
#include "games/slingpuck/ctrl_ia_slingpuck.hpp"
#include "games/slingpuck/slingpuck_scene.hpp"
#include "games/slingpuck/slingpuck_table.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class SlingPuckRig : public MatchRig<Ctrl_GameSlingPuck> {
public:
    explicit SlingPuckRig(FrameRigOptions options = {}) : MatchRig(SlingPuckRecord(), options) {}

    // As Play, with the match's clock set to `seconds` before the board is set.
    void PlayWithClock(ModoJuego modo, float seconds) {
        GameManager::Instance->juegoAct = Juego::Slingpuck;
        GameManager::Instance->modoJuegoAct = modo;
        GameManager::Instance->CargarJuegoAct();
        RunFrames(1);
        game().fTiempoMax = seconds;
        RunFrames(1);
    }

    // Discs 0 to 4 start in the bottom half, 5 to 9 in the top half.
    Ctrl_DiscoSlingPuck& disc(int i) { return *game().lDiscos.at(static_cast<std::size_t>(i)); }
    engine::Rigidbody2D& discBody(int i) { return *disc(i).Body(); }
    glm::vec2 discAt(int i) { return disc(i).Posicion(); }
    void PlaceDisc(int i, glm::vec2 at, glm::vec2 velocity = {0, 0}) {
        discBody(i).SetPosition(at);
        discBody(i).SetVelocity(velocity);
    }
    // Every disc along the end wall of its own half, out of the way, at rest.
    void LineUpAll() {
        for (int i = 0; i < 10; ++i) PlaceDisc(i, {-3.6f + 1.8f * static_cast<float>(i % 5), i < 5 ? -8.4f : 8.4f});
    }
    // Every disc back at its start point, at rest.
    void ResetBoard() {
        for (int i = 0; i < 10; ++i) PlaceDisc(i, disc(i).posSalida);
    }

    // A pull with finger `finger` from a disc's centre by `pull` pixels over `frames` frames; lifted with `up`.
    void Pull(int finger, int disco, glm::vec2 pull, int frames = 3, bool up = true) {
        const glm::vec2 from = ScreenOf(discAt(disco));
        TouchDown(finger, from);
        RunFrames(1);
        for (int f = 1; f <= frames; ++f) {
            TouchMove(finger, from + pull * (static_cast<float>(f) / static_cast<float>(frames)));
            RunFrames(1);
        }
        if (up) {
            TouchUp(finger);
            RunFrames(1);
        }
    }

    // How many effect sources are playing this clip now.
    static int SoundsOf(const engine::AudioClipRef& clip) {
        const auto& sources = AudioManager::Instance->fxSources_;
        return static_cast<int>(std::count_if(sources.begin(), sources.end(), [&](const SourceRef& s) {
            return s && s->clip == clip && s->isPlaying();
        }));
    }
    static glm::vec2 ScreenOf(glm::vec2 world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint({world, 0}));
    }
};

}  // namespace duo::testing
