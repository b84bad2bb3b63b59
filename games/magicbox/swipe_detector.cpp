/*
 * Turns touches into moves of the board on the same object. A touch that begins in this player's
 * half opens a gesture, and a tile of this board under the finger is clicked at once; later phases
 * of that finger measure its travel, and a long enough one becomes a swipe in the board's own
 * axes. A gesture that has started a move is spent until the finger lifts, so one touch gives at
 * most one move.
 */
#include "games/magicbox/swipe_detector.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "games/magicbox/ctrl_cuadrado.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "match/sides.hpp"

namespace duo {

Ctrl_MatrizMagic* SwipeDetector::matriz() const { return GetComponent<Ctrl_MatrizMagic>(); }

void SwipeDetector::Start() {
    Ctrl_MatrizMagic* board = matriz();
    if (!board) return;
    numJugador = board->numJugador;
    if (board->controladoCPU) SetEnabled(false);
}

SwipeDetector::Gesto* SwipeDetector::Buscar(int finger) {
    for (Gesto& gesto : gestos_)
        if (gesto.finger == finger) return &gesto;
    return nullptr;
}

void SwipeDetector::Update() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            Empezar(touch);
            continue;
        }
        Gesto* gesto = Buscar(touch.fingerId);
        if (!gesto) continue;
        const bool fin = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        // Stationary and canceled touches are not measured; a release is, in either mode.
        const bool mira = touch.phase == engine::TouchPhase::Moved ? !detectSwipeOnlyAfterRelease
                                                                   : touch.phase == engine::TouchPhase::Ended;
        if (mira && !gesto->hecho) gesto->hecho = checkSwipe(*gesto, touch.position);
        // Erased only after the check above, which still needs the gesture; `gesto` dangles from
        // here on.
        if (fin) std::erase_if(gestos_, [&](const Gesto& g) { return g.finger == touch.fingerId; });
    }
}

void SwipeDetector::Empezar(const engine::Touch& touch) {
    // Clears a leftover gesture with the same id, so Buscar finds at most one per finger.
    std::erase_if(gestos_, [&](const Gesto& g) { return g.finger == touch.fingerId; });
    const Side lado = numJugador == 1 ? Side::Top : Side::Bottom;
    if (!HalfScreen(imgCentro, 0).Contains(lado, touch.position)) return;
    Gesto gesto{touch.fingerId, touch.position};
    const engine::Camera* camera = engine::Camera::main();
    if (const engine::RaycastHit hit = camera ? engine::Physics::Raycast(camera->ScreenPointToRay(touch.position))
                                              : engine::RaycastHit{}) {
        Ctrl_Cuadrado* tile = hit.collider->gameObject().GetComponent<Ctrl_Cuadrado>();
        if (Ctrl_MatrizMagic* board = matriz(); tile && tile->matriz == board) {
            // The click counts as this gesture's move only if the board went from resting to
            // sliding. Clicked during a slide, the gesture stays open for a swipe.
            const bool libre = !board->moviendo;
            tile->ClickCuadrado();
            gesto.hecho = libre && board->moviendo;
        }
    }
    gestos_.push_back(gesto);
}

// The larger axis wins: a travel of (60, 10) gives (1, 0). An exact diagonal gives no swipe.
bool SwipeDetector::checkSwipe(Gesto& gesto, glm::vec2 fingerDown) {
    const float dy = fingerDown.y - gesto.fingerUp.y;
    const float dx = fingerDown.x - gesto.fingerUp.x;
    glm::vec2 direccion;
    if (std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx))
        direccion = {0, dy > 0 ? 1.0f : -1.0f};
    else if (std::abs(dx) > SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy))
        direccion = {dx > 0 ? 1.0f : -1.0f, 0};
    else
        return false;
    const glm::vec2 desde = gesto.fingerUp;
    // Restarts the measurement here, so after a refused swipe the finger must cover the whole
    // threshold again.
    gesto.fingerUp = fingerDown;
    return SwipeEnPantalla(desde, direccion);
}

bool SwipeDetector::SwipeEnPantalla(glm::vec2 desde, glm::vec2 direccion) {
    const engine::Camera* camera = engine::Camera::main();
    Ctrl_MatrizMagic* board = matriz();
    if (!camera || !board || !board->goMatriz) return false;
    // The screen direction in world space, then in the board's own axes (x right, y up).
    const glm::vec3 a = camera->ScreenToWorldPoint({desde, 0});
    const glm::vec3 b = camera->ScreenToWorldPoint({desde + direccion, 0});
    const glm::vec3 local = board->goMatriz->transform().InverseTransformDirection(b - a);
    // A finger moving the board's way slides the tile on the hole's other side towards it: the hole
    // moves against the finger. A move has begun when the board has started sliding.
    const bool libre = !board->moviendo;
    // Only x changes sign: local (1, 0) calls Swipe(-1, 0), while local (0, 1) calls Swipe(0, 1),
    // because rows are numbered downwards.
    if (std::abs(local.y) >= std::abs(local.x))
        board->Swipe(0, local.y > 0 ? 1 : -1);
    else
        board->Swipe(local.x > 0 ? -1 : 1, 0);
    return libre && board->moviendo;
}

}  // namespace duo
