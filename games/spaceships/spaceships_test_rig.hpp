#pragma once
// For the game's tests: the application frame with the Space ships scene registered, and what a test
// does there: hold a finger in a half, throw an asteroid of its own at a ship, count what is in flight.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/spaceships/ctrl_asteroide_3d.hpp"
#include "games/spaceships/ctrl_game_naves.hpp"
#include "games/spaceships/ctrl_nave.hpp"
#include "games/spaceships/ctrl_naves_ia_detector.hpp"
#include "games/spaceships/spaceships_layout.hpp"
#include "games/spaceships/spaceships_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class NavesRig : public MatchRig<Ctrl_GameNaves> {
public:
    explicit NavesRig(FrameRigOptions options = {}) : MatchRig(NavesRecord(), options) {}

    Ctrl_Nave& nave(int numJugador) { return *game().nave(numJugador); }
    Ctrl_NavesIADetector& detector() { return *nave(1).ctrlIA; }
    std::vector<Ctrl_Asteroide3D*> asteroides() { return engine().FindComponents<Ctrl_Asteroide3D>(); }

    // A screen point well inside a ship's half (1: the upper one).
    static glm::vec2 EnMitad(int numJugador) { return numJugador == 1 ? glm::vec2(540, 1450) : glm::vec2(540, 470); }
    // Finger `finger` down in the ship's half and held, from the next frame.
    void Sostener(int numJugador, int finger) { TouchDown(finger, EnMitad(numJugador)); }

    // An asteroid like the match's, at a world point, flying straight at ship `numJugador`.
    Ctrl_Asteroide3D& Lanzar(int numJugador, glm::vec2 desde, float velocidad) {
        engine::Transform& salida = game().posAsteroides->transform();
        engine::GameObject& roca =
            engine::Instantiate(game().goAsteroide, glm::vec3(desde, 0), glm::quat(1, 0, 0, 0), &salida);
        const glm::vec2 hacia = glm::vec2(nave(numJugador).transform().position()) - desde;
        roca.GetComponent<engine::Rigidbody2D>()->SetVelocity(glm::normalize(hacia) * velocidad);
        return *roca.GetComponent<Ctrl_Asteroide3D>();
    }
    // Removes every asteroid in flight and stops the waves, so a test throws its own.
    void SinOleadas() {
        game().StopAllCoroutines();
        for (Ctrl_Asteroide3D* a : asteroides()) engine::Destroy(a->gameObject());
        RunFrames(1);
    }
};

}  // namespace duo::testing
