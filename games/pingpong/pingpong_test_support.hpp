#pragma once
// Test helpers for Ping-pong: the match controller of the loaded scene, the buttons of each place, and a
// scripted player who watches the ball as a person would: they serve at once, and when the ball flies to
// their end they press that side as it comes within reach.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_element.hpp"
#include "games/pingpong/ctrl_game_ping_pong.hpp"
#include "games/pingpong/ctrl_pala_ping_pong.hpp"
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"
#include "games/pingpong/pingpong_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::pingpong::testing {

// The application frame with Ping-pong registered.
class PingPongRig : public duo::testing::MatchRig<Ctrl_GamePingPong> {
public:
    explicit PingPongRig(duo::testing::FrameRigOptions options = {}) : MatchRig(PingPongRecord(), options) {}
};

inline Ctrl_GamePingPong& Game(PingPongRig& rig) {
    auto* game = rig.engine().FindComponent<Ctrl_GamePingPong>();
    EXPECT_NE(game, nullptr);
    return *game;
}

// The button under which a player's paddle goes to `pos` (the top player's left is the screen's right).
inline std::string BotonPara(posPelota pos) {
    switch (pos) {
        case posPelota::arribaIzq:
            return "BtnTopRight";
        case posPelota::arribaDer:
            return "BtnTopLeft";
        case posPelota::abajoIzq:
            return "BtnBottomLeft";
        case posPelota::abajoDer:
            return "BtnBottomRight";
    }
    return "";
}

inline bool EnVuelo(const Ctrl_GamePingPong& game) {
    const engine::GameObject* pelota = game.goPelotaAct.get();
    const auto* animator = pelota ? pelota->GetComponent<engine::Animator>() : nullptr;
    return animator && !animator->IsInState("Reposo");
}

// Distance, in table pixels, from the ball to the place it flies to.
inline float DistanciaAlDestino(const Ctrl_GamePingPong& game) {
    const auto* pelota = game.goPelotaAct ? game.goPelotaAct->GetComponent<Ctrl_PelotaPingPong>() : nullptr;
    const engine::GameObject* destino = game.lPelotas[static_cast<std::size_t>(Indice(game.posPelotaAct))].get();
    if (!pelota || !pelota->imgBola || !destino) return 1e9f;
    return glm::length(glm::vec2(pelota->imgBola->transform().position() - destino->transform().position()));
}

// Strokes played in the current rally, the serve included.
inline int GolpesDelPeloteo(const Ctrl_GamePingPong& game) { return static_cast<int>((game.fVel - 1) / 0.04f + 0.5f); }

// Loads the Ping-pong scene as the menu would.
inline void Abrir(PingPongRig& rig, ModoJuego modo) { rig.Play(modo); }

inline duo::testing::FrameRigOptions ConSemilla(unsigned seed) {
    duo::testing::FrameRigOptions options;
    options.seed = seed;
    return options;
}

// A seed whose first serve is the top side's (or the bottom side's).
inline unsigned SemillaConSaque(bool arriba, ModoJuego modo) {
    for (unsigned seed = 1; seed < 50; ++seed) {
        PingPongRig rig(ConSemilla(seed));
        Abrir(rig, modo);
        if (EsArriba(Game(rig).posPelotaAct) == arriba) return seed;
    }
    ADD_FAILURE() << "no seed gives that first serve";
    return 1;
}

inline void EsperarInicio(PingPongRig& rig) { ASSERT_TRUE(rig.RunUntilRunning(7)); }

class Jugador {
public:
    static constexpr float kAlcance = 120;  // presses when the ball is this close to its place

    Jugador(bool arriba, int dedo) : arriba_(arriba), dedo_(dedo) {}
    bool saca = true;
    bool devuelve = true;
    int pulsaciones = 0;

    // Before a frame: lifts last frame's finger, and touches the right button when the moment has come.
    void Paso(PingPongRig& rig) {
        if (tocando_) {
            rig.TouchUp(dedo_);
            tocando_ = false;
            return;
        }
        const Ctrl_GamePingPong& game = Game(rig);
        const Ctrl_PalaPingPong* pala = (arriba_ ? game.palaArriba : game.palaAbajo).get();
        if (!game.iniciado() || !pala || !pala->quieto || EsArriba(game.posPelotaAct) != arriba_) return;
        const bool sacar = saca && game.saquePendiente();
        const bool devolver =
            devuelve && !game.saquePendiente() && EnVuelo(game) && DistanciaAlDestino(game) <= kAlcance;
        if (!sacar && !devolver) return;
        engine::UIElement* boton = rig.FindElement(BotonPara(game.posPelotaAct));
        ASSERT_NE(boton, nullptr);
        rig.TouchDown(dedo_, boton->ScreenCenter());
        tocando_ = true;
        ++pulsaciones;
    }

private:
    bool arriba_;
    int dedo_;
    bool tocando_ = false;
};

}  // namespace duo::pingpong::testing
