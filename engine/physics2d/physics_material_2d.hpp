#pragma once
// PhysicsMaterial2D: how a collider's surface behaves. Where two colliders touch, friction mixes as the
// geometric mean of the two (so a frictionless surface stays frictionless) and bounciness as the larger
// of the two (one bouncy bumper makes every ball bounce). Bounces slower than 1 unit/s are absorbed, so
// resting bodies settle instead of jittering.
namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;  // 0: no bounce; 1: the speed along the normal is kept
};

}  // namespace engine
