#pragma once
// PhysicsMaterial: how a 3D collider's surface behaves. As in 2D, friction mixes as the geometric mean
// of the two surfaces and bounciness as the larger of the two. A body made of several colliders takes
// the material of its first one, since Bullet keeps one material per body.
namespace engine {

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;  // 0: no bounce; 1: the speed along the normal is kept
};

}  // namespace engine
