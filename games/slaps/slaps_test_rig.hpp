#pragma once
// For the game's tests: the application frame with the Slaps scene registered, and what a player does
// on the table (a tap in a half, a pause) and sees (the hands' places, the sounds, the bulbs).
#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/renderer.hpp"
#include "games/slaps/ctrl_game_manotazos.hpp"
#include "games/slaps/slaps_scene.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class SlapsRig : public MatchRig<Ctrl_GameManotazos> {
public:
    static constexpr double kFrame = 1.0 / 30;

    explicit SlapsRig(FrameRigOptions options = {}) : MatchRig(SlapsRecord(), options) {}

    // Plays `modo` until the first exchange runs, with `atacante` (1: top, 2: bottom) attacking first.
    bool Start(ModoJuego modo, int atacante) {
        Play(modo);
        game().turnoAtacar = atacante;
        return RunUntilRunning();
    }

    using MatchRig::Tap;
    // A finger of player `jugador` (1: top, 2: bottom) down in the middle of their half for one frame.
    void Tap(int jugador, int finger = 1) {
        TouchDown(finger, jugador == 1 ? glm::vec2(540, 1500) : glm::vec2(540, 420));
        RunFrames(1);
        TouchUp(finger);
        RunFrames(1);
    }
    // Escape, as the pause key (pause or resume).
    void Pause() { PressKey(engine::KeyCode::Escape); }

    engine::GameObject& hand(int jugador) { return *(jugador == 1 ? game().goManoTop : game().goManoBot); }
    // Where the hand's body is drawn, in the hand's own frame (+y towards the other hand).
    glm::vec3 HandOffset(int jugador) { return hand(jugador).transform().Find("Cuerpo")->localPosition(); }
    std::string HandState(int jugador) { return hand(jugador).GetComponent<engine::Animator>()->currentStateName(); }
    Ctrl_MarcadorSumo& flinches(int jugador) { return *(jugador == 1 ? game().rondas1 : game().rondas2); }
    bool Shackled(int jugador) {
        return (jugador == 1 ? game().goBloqueoManoTop : game().goBloqueoManoBot)->activeSelf();
    }
    // The "_alpha" of the hit mark on player `jugador`'s hand.
    float MarkAlpha(int jugador) {
        engine::MaterialPropertyBlock block;
        (jugador == 1 ? game().goGolpeP1 : game().goGolpeP2)->GetPropertyBlock(block);
        return block.GetFloat("_alpha").value_or(0);
    }
    // Sounds of `clip` playing now.
    int Playing(const engine::AudioClipRef& clip) {
        const auto& sources = AudioManager::Instance->fxSources_;
        return static_cast<int>(std::count_if(sources.begin(), sources.end(), [&](const SourceRef& s) {
            return s && s->clip == clip && s->isPlaying();
        }));
    }
    int Points(int jugador) { return jugador == 1 ? game().PuntosArriba() : game().PuntosAbajo(); }
};

}  // namespace duo::testing
