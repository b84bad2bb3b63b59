#pragma once
// For the game's tests: the application frame with the Camels scene registered, and what a player does
// (a tap in a half, a shot at a given angle, a pause) and sees (the balls, the camels, the launchers).
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/key_code.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/camels/camels_scene.hpp"
#include "games/camels/ctrl_agujero_camellos.hpp"
#include "games/camels/ctrl_bola_camellos.hpp"
#include "games/camels/ctrl_bumper_camellos.hpp"
#include "games/camels/ctrl_camello.hpp"
#include "games/camels/ctrl_game_camellos.hpp"
#include "games/camels/ctrl_lanzador_camellos.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class CamelsRig : public MatchRig<Ctrl_GameCamellos> {
public:
    static constexpr double kFrame = 1.0 / 30;

    explicit CamelsRig(FrameRigOptions options = {}) : MatchRig(CamelsRecord(), options) {}

    bool Start(ModoJuego modo) {
        Play(modo);
        return RunUntilRunning();
    }

    Ctrl_LanzadorCamellos& lanzador(int iJugador) { return *game().lanzador(iJugador); }
    Ctrl_Camello& camello(int iJugador) { return *game().camello(iJugador); }

    static glm::vec2 EnMitad(int iJugador) { return iJugador == 2 ? glm::vec2(540, 1500) : glm::vec2(540, 420); }
    // A finger of player iJugador (1: bottom, 2: top) down in the middle of their half for one frame.
    void Tap(int iJugador, int finger = 1) {
        TouchDown(finger, EnMitad(iJugador));
        RunFrames(1);
        TouchUp(finger);
        RunFrames(1);
    }
    // Runs until player iJugador's launcher has just been refilled.
    bool RunUntilRefill(int iJugador, double seconds = 6) {
        const float antes = lanzador(iJugador).tUltimaRecarga;
        return RunUntil([&] { return lanzador(iJugador).tUltimaRecarga != antes; }, seconds);
    }
    // Escape, as the pause key (pause or resume).
    void Pause() { PressKey(engine::KeyCode::Escape); }

    // The balls on the table, sinking ones included.
    std::vector<Ctrl_BolaCamellos*> Bolas() {
        std::vector<Ctrl_BolaCamellos*> bolas;
        for (engine::Transform* child : game().goPelotas->transform().children())
            if (auto* bola = child->gameObject().GetComponent<Ctrl_BolaCamellos>();
                bola && child->gameObject().activeSelf())
                bolas.push_back(bola);
        return bolas;
    }
    // The balls of player iJugador's field (the bottom half of the world for player 1).
    int BolasDe(int iJugador) {
        int n = 0;
        for (Ctrl_BolaCamellos* bola : Bolas())
            if ((bola->transform().position().y > 0) == (iJugador == 2)) ++n;
        return n;
    }

    // The moving bumper of player iJugador's field.
    Ctrl_BumperCamellos& bumper(int iJugador) {
        for (auto* bumper : engine().FindComponents<Ctrl_BumperCamellos>())
            if ((bumper->transform().position().y > 0) == (iJugador == 2)) return *bumper;
        throw std::logic_error("no bumper");
    }
    // Takes player iJugador's moving bumper off the field, to shoot past it.
    void RemoveBumper(int iJugador) { bumper(iJugador).gameObject().SetActive(false); }

    // Fires one ball of player iJugador with the arrow at `grados`; answers the ball.
    Ctrl_BolaCamellos* ShootAt(int iJugador, float grados) {
        Ctrl_LanzadorCamellos& l = lanzador(iJugador);
        l.numTiros = l.tirosMax;
        l.SetAngulo(grados);
        return l.Lanzamiento();
    }
    // Where a ball ended: the points of the hole it sank in, or nothing when it was lost (drained or
    // taken off) within `seconds`.
    std::optional<int> Fate(Ctrl_BolaCamellos* bola, double seconds = 12) {
        engine::Ref<Ctrl_BolaCamellos> ref(*bola);
        std::optional<int> puntos;
        RunUntil(
            [&] {
                if (ref && ref->hundiendo() && ref->agujero) puntos = ref->agujero->puntos;
                return !ref || puntos.has_value();
            },
            seconds);
        return puntos;
    }
};

}  // namespace duo::testing
