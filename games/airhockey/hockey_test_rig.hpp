#pragma once
// For the game's tests: the application frame with the air-hockey scene registered, and the moves a test
// makes on the table (a shot into a goal, a finger at a world point).
#include <glm/glm.hpp>
#include <string>

#include "frame/game_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"
#include "games/airhockey/ctrl_hockey_player.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "games/airhockey/hockey_scene.hpp"
#include "games/airhockey/hockey_table.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class HockeyRig : public MatchRig<Ctrl_GameHockey> {
public:
    explicit HockeyRig(FrameRigOptions options = {}) : MatchRig(HockeyRecord(), options) {}

    Ctrl_HockeyPuck& puck() { return *game().puck; }
    engine::Rigidbody2D& puckBody() { return *puck().GetComponent<engine::Rigidbody2D>(); }
    Ctrl_HockeyPlayer& mallet(int numJugador) { return *(numJugador == 1 ? game().player1 : game().player2); }
    engine::Rigidbody2D& malletBody(int numJugador) { return *mallet(numJugador).GetComponent<engine::Rigidbody2D>(); }

    // The puck put just past the line of goal `porteria` (1: the top one), sliding in: out of every
    // mallet's reach, so a goalkeeper cannot stop it.
    void ShootInto(int porteria) {
        const float side = porteria == 1 ? 1.0f : -1.0f;
        puckBody().SetPosition({0.8f, side * (hockey::kHalfLength + 0.1f)});
        puckBody().SetVelocity({0, side * 4});
    }
    // Shoots into `porteria` and runs until the goal has been scored.
    bool ScoreInto(int porteria) {
        const int before = game().PuntosArriba() + game().PuntosAbajo();
        ShootInto(porteria);
        return RunUntil([&] { return game().PuntosArriba() + game().PuntosAbajo() > before; }, 2);
    }

    static glm::vec2 ScreenOf(glm::vec2 world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint({world, 0}));
    }
};

}  // namespace duo::testing
