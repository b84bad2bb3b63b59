#pragma once
// For the game's tests: the application frame with the pinball scene registered, and the moves a test
// makes on the table (the ball placed, a flipper's quarter of the screen touched, a ball put into a
// goal).
#include <algorithm>

#include <glm/glm.hpp>

#include "audio/audio_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "games/pinball/ctrl_game_pinball.hpp"
#include "games/pinball/ctrl_pinball_barra.hpp"
#include "games/pinball/ctrl_pinball_bola.hpp"
#include "games/pinball/ctrl_pinball_bumper.hpp"
#include "games/pinball/pinball_scene.hpp"
#include "games/pinball/pinball_table.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

// The four flippers, in the order the scene makes them.
enum Palanca { AbajoIzq, AbajoDer, ArribaIzq, ArribaDer };

class PinballRig : public MatchRig<Ctrl_GamePinball> {
public:
    explicit PinballRig(FrameRigOptions options = {}) : MatchRig(PinballRecord(), options) {}

    Ctrl_PinballBola& ball() { return *game().bola; }
    engine::Rigidbody2D& ballBody() { return *ball().Body(); }
    Ctrl_PinballBarra& flipper(int palanca) { return *game().barras[palanca]; }
    glm::vec2 ballAt() { return glm::vec2(ball().transform().position()); }
    int points() { return game().PuntosArriba() + game().PuntosAbajo(); }

    void PlaceBall(glm::vec2 at, glm::vec2 velocity = {0, 0}) {
        ballBody().SetPosition(at);
        ballBody().SetVelocity(velocity);
    }
    // The ball put just inside goal `porteria` (1: the top one), moving in.
    void ShootInto(int porteria) {
        const float side = porteria == 1 ? 1.0f : -1.0f;
        PlaceBall({0, side * (pinball::kHalfLength - 0.5f)}, {0, side * 4});
    }
    bool ScoreInto(int porteria) {
        const int before = points();
        ShootInto(porteria);
        return RunUntil([&] { return points() > before; }, 2);
    }

    // A point in the middle of a flipper's quarter of the screen.
    static glm::vec2 QuarterOf(int palanca) {
        const bool left = palanca == AbajoIzq || palanca == ArribaIzq;
        const bool top = palanca >= ArribaIzq;
        return {left ? 270.0f : 810.0f, top ? 1440.0f : 480.0f};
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
