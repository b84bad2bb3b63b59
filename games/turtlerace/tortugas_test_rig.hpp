#pragma once
// For the game's tests: the application frame with the turtle race registered, and what a test does on
// the table (a tap, the marker held at a place, a scenery put near the finish) and sees (the sceneries,
// the turtles' states, the sounds).
#include <algorithm>
#include <string>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "games/turtlerace/ctrl_barra_mov_tortugas.hpp"
#include "games/turtlerace/ctrl_game_tortugas.hpp"
#include "games/turtlerace/ctrl_tortuga.hpp"
#include "games/turtlerace/tortugas_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class TortugasRig : public MatchRig<Ctrl_GameTortugas> {
public:
    explicit TortugasRig(FrameRigOptions options = {}) : MatchRig(TortugasRecord(), options) {}

    static std::string Boton(int iLado) { return iLado == 1 ? "BtnTapBottom" : "BtnTapTop"; }
    static std::size_t Indice(int iLado) { return static_cast<std::size_t>(iLado - 1); }

    Ctrl_BarraMovTortugas& barra(int iLado) { return *game().lBarrasMov[Indice(iLado)]; }
    Ctrl_Tortuga& tortuga(int iLado) { return *game().lTortugas[Indice(iLado)]; }
    float XFondo(int iLado) { return game().lFondos[Indice(iLado)]->transform().localPosition().x; }
    float Objetivo(int iLado) { return game().lPosObjFondos[Indice(iLado)]; }
    std::string Estado(int iLado) { return tortuga(iLado).anim->currentStateName(); }

    // The marker of side iLado held at `valor`, at the start of a fresh swing.
    void FijarMarcador(int iLado, float valor) {
        Ctrl_BarraMovTortugas& b = barra(iLado);
        b.moviendo = false;
        b.movidoEstePase = false;
        b.valorAct = valor;
    }
    // Taps side iLado's button (1: the bottom one).
    void Tocar(int iLado) { Press(Boton(iLado)); }
    // Runs until both sceneries stand on their targets.
    bool EsperarLlegada(double seconds = 3) {
        return RunUntil([this] { return XFondo(1) == Objetivo(1) && XFondo(2) == Objetivo(2); }, seconds);
    }
    // Side iLado's scenery `falta` short of the finish, standing (its target there too).
    void CercaDeMeta(int iLado, float falta) {
        engine::Transform& t = game().lFondos[Indice(iLado)]->transform();
        glm::vec3 at = t.localPosition();
        at.x = game().xMeta + falta;
        t.SetLocalPosition(at);
        game().lPosObjFondos[Indice(iLado)] = at.x;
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
