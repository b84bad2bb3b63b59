#include "games/magicbox/swipe_detector.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"

namespace duo {

Ctrl_MatrizMagic* SwipeDetector::matriz() const { return GetComponent<Ctrl_MatrizMagic>(); }

void SwipeDetector::Start() {
    cam = engine::Camera::main();
    Ctrl_MatrizMagic* board = matriz();
    if (!board) return;
    numJugador = board->numJugador;
    if (board->controladoCPU) SetEnabled(false);
}

void SwipeDetector::Update() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (TouchDentroArea(touch)) fingerUp = fingerDown = touch.position;
                break;
            case engine::TouchPhase::Moved:
                if (TouchDentroArea(touch) && !detectSwipeOnlyAfterRelease) {
                    fingerDown = touch.position;
                    checkSwipe();
                }
                break;
            case engine::TouchPhase::Ended:
                if (TouchDentroArea(touch)) {
                    fingerDown = touch.position;
                    checkSwipe();
                }
                break;
            default:
                break;
        }
    }
}

bool SwipeDetector::TouchDentroArea(const engine::Touch& touch) const {
    const engine::Camera* camera = cam.get();
    const engine::GameObject* centro = imgCentro.get();
    if (!camera || !centro) return false;
    const float linea = camera->WorldToScreenPoint(centro->transform().position()).y;
    return numJugador == 1 ? touch.position.y > linea : touch.position.y < linea;
}

void SwipeDetector::checkSwipe() {
    const float dy = fingerDown.y - fingerUp.y;
    const float dx = fingerDown.x - fingerUp.x;
    if (std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx)) {
        SwipeEnPantalla({0, dy > 0 ? 1.0f : -1.0f});
    } else if (std::abs(dx) > SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy)) {
        SwipeEnPantalla({dx > 0 ? 1.0f : -1.0f, 0});
    } else {
        return;
    }
    fingerUp = fingerDown;
}

void SwipeDetector::SwipeEnPantalla(glm::vec2 direccion) {
    const engine::Camera* camera = cam.get();
    const Ctrl_MatrizMagic* board = matriz();
    if (!camera || !board || !board->goMatriz) return;
    // The screen direction in world space, then in the board's own axes (x right, y up).
    const glm::vec3 desde = camera->ScreenToWorldPoint({fingerUp, 0});
    const glm::vec3 hasta = camera->ScreenToWorldPoint({fingerUp + direccion, 0});
    const glm::vec3 local = board->goMatriz->transform().InverseTransformDirection(hasta - desde);
    if (std::abs(local.y) >= std::abs(local.x)) {
        local.y > 0 ? OnSwipeUp() : OnSwipeDown();
    } else {
        local.x > 0 ? OnSwipeRight() : OnSwipeLeft();
    }
}

void SwipeDetector::OnSwipeUp() {
    if (Ctrl_MatrizMagic* board = matriz()) board->Swipe(0, 1);
}

void SwipeDetector::OnSwipeDown() {
    if (Ctrl_MatrizMagic* board = matriz()) board->Swipe(0, -1);
}

void SwipeDetector::OnSwipeRight() {
    if (Ctrl_MatrizMagic* board = matriz()) board->Swipe(-1, 0);
}

void SwipeDetector::OnSwipeLeft() {
    if (Ctrl_MatrizMagic* board = matriz()) board->Swipe(1, 0);
}

}  // namespace duo
