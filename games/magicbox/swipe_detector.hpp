#pragma once
// SwipeDetector: reads the gestures on its board's half of the screen, where one gesture (a finger from
// down to up) makes one move at the most. A finger belongs to the board in whose half it went down
// (HalfScreen against the screen height of imgCentro: above it for board 1, below it for board 2; on the
// line it is neither's), wherever it moves afterwards.
// - Tap: as the finger goes down, a ray from the main camera finds this board's tile under it; a tile
//   beside the hole slides into it.
// - Swipe: a finger that has not moved a tile yet, once it has gone more than SWIPE_THRESHOLD pixels along
//   its main axis from its reference point, slides the tile on the hole's far side in that direction (while
//   it moves, or only at its release with detectSwipeOnlyAfterRelease). A swipe that moves nothing (no tile
//   that way, or the board still sliding the last one) takes the finger's point as its new reference.
// Every finger is read, not only the primary pointer, so one player's resting finger never swallows the
// other's taps.
//
// The direction is read on the screen and applied in the board's own frame: the screen direction is turned
// into the board's axes, so on the top player's turned board, too, the tile follows the finger.
//
// Tuning: the defaults stand. A tile starts the moment the finger has gone 20 pixels; a cell is 144 pixels,
// so even a short deliberate flick counts while a resting finger's jitter does not.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
struct Touch;
}  // namespace engine

namespace duo {

class Ctrl_MatrizMagic;

class SwipeDetector : public engine::Component {
public:
    bool detectSwipeOnlyAfterRelease = false;
    engine::Ref<engine::GameObject> imgCentro;
    float SWIPE_THRESHOLD = 20;

protected:
    void Start() override;
    void Update() override;

private:
    struct Gesto {
        int finger;
        glm::vec2 fingerUp;  // the reference point a swipe is measured from
        bool hecho = false;  // this gesture has made its move
    };

    void Empezar(const engine::Touch& touch);
    // Tries the swipe from the gesture's reference to `fingerDown`; answers whether a tile moved.
    bool checkSwipe(Gesto& gesto, glm::vec2 fingerDown);
    // Slides along the board-frame direction nearest to a screen direction; answers whether a tile moved.
    bool SwipeEnPantalla(glm::vec2 desde, glm::vec2 direccion);
    Gesto* Buscar(int finger);
    Ctrl_MatrizMagic* matriz() const;

    int numJugador = 1;
    std::vector<Gesto> gestos_;
};

}  // namespace duo
