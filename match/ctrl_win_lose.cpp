/*
 * Turns the cup and its glow by speed times frame time, so the frame rate doesn't matter: 50 over
 * 0.02 s gives 1.
 */
#include "match/ctrl_win_lose.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace duo {

void Ctrl_WinLose::Update() {
    const float dt = engine::Time::deltaTime();
    if (engine::GameObject* cup = goCopa.get()) cup->transform().Rotate({0, velRotrCOpa * dt, 0});
    if (engine::Image* glow = imgBrillo.get()) glow->transform().Rotate({0, 0, velGiroBrillo * dt});
}

}  // namespace duo
