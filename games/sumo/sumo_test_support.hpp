#pragma once
// What the Sumo tests share: a match started as the menu starts it, and the steps a player takes.
#include <gtest/gtest.h>

#include <functional>

#include <string>

#include "frame/game_manager.hpp"
#include "audio/audio_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/ctrl_luchador_sumo.hpp"
#include "games/sumo/sumo_look.hpp"
#include "games/sumo/sumo_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::sumo::testing {

class SumoTest : public ::testing::Test {
protected:
    void Start(ModoJuego modo) { rig.Play(modo); }
    Ctrl_GameSumo& juego() { return rig.game(); }
    Ctrl_LuchadorSumo& luchador(int numJugador) {
        return numJugador == 1 ? *juego().luchador1.get() : *juego().luchador2.get();
    }
    engine::Rigidbody& body(int numJugador) { return *luchador(numJugador).body.get(); }

    bool RunUntil(const std::function<bool()>& done, double seconds) { return rig.RunUntil(done, seconds); }
    // Through the countdown, or through the wait after a point and the countdown.
    void PlayUntilRunning() { ASSERT_TRUE(rig.RunUntilRunning(8)); }
    // Runs until the ring has just taken a new colour, so the next 1.8 s keep it.
    void UntilFreshColour() {
        const int before = juego().coloAct;
        ASSERT_TRUE(RunUntil([&] { return juego().coloAct != before; }, 5));
    }

    // A press on player `numJugador`'s button of colour `iColor` (1 is the top panel).
    void Pulsar(int numJugador, int iColor) {
        rig.Press((numJugador == 1 ? "BtnColorTop_" : "BtnColorBottom_") + std::to_string(iColor));
    }
    int Correcto() { return juego().coloAct; }
    int Incorrecto() { return (juego().coloAct + 1) % static_cast<int>(juego().lColores.size()); }

    // Sounds of `clip` playing now.
    int Sonando(const engine::AudioClipRef& clip) {
        int count = 0;
        for (const SourceRef& source : AudioManager::Instance->fxSources_)
            if (source && source->clip == clip && source->isPlaying()) ++count;
        return count;
    }

    // Puts a robot well past the arena's edge, level, as a push would leave it.
    void Sacar(int numJugador) {
        const float lado = numJugador == 1 ? 1.0f : -1.0f;
        body(numJugador).SetPosition({lado * (kRadioArena + 1.5f), 0, -kAltoRobot / 2});
    }

    duo::testing::MatchRig<Ctrl_GameSumo> rig{SumoRecord()};
};

}  // namespace duo::sumo::testing
