#pragma once
// SwipeDetector: reads swipes in its board's half of the screen. Every touch in turn: one that begins in
// the half sets both positions; one that moves there (unless detectSwipeOnlyAfterRelease) or ends there
// takes the latest position and is judged. A movement of more than SWIPE_THRESHOLD pixels along its main
// axis is a swipe, and the reference moves on, so one long drag gives a swipe each time the finger has
// travelled that far again. A touch's half is judged on its current position against the screen height of
// imgCentro: above it for board 1, below it for board 2; on the line it is neither's.
//
// The direction is read on the screen and applied in the board's own frame: the screen direction is turned
// into the board's axes, so on the top player's turned board, too, the tile follows the finger. OnSwipeUp
// and the others name directions of the board's frame.
//
// Tuning: the defaults stand. Swipes are judged while the finger moves, so a tile starts the moment the
// finger has gone 20 pixels; a cell is 144 pixels, so even a short deliberate flick counts while a
// resting finger's jitter does not.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Camera;
class GameObject;
struct Touch;
}  // namespace engine

namespace duo {

class Ctrl_MatrizMagic;

class SwipeDetector : public engine::Component {
public:
    glm::vec2 fingerDown{0, 0};
    glm::vec2 fingerUp{0, 0};
    bool detectSwipeOnlyAfterRelease = false;
    engine::Ref<engine::GameObject> imgCentro;
    engine::Ref<engine::Camera> cam;
    float SWIPE_THRESHOLD = 20;
    int numJugador = 1;

    bool TouchDentroArea(const engine::Touch& touch) const;
    void checkSwipe();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnSwipeLeft();
    void OnSwipeRight();

protected:
    void Start() override;
    void Update() override;

private:
    // Calls the OnSwipe... of the board-frame direction nearest to a screen direction.
    void SwipeEnPantalla(glm::vec2 direccion);
    Ctrl_MatrizMagic* matriz() const;
};

}  // namespace duo
