#pragma once
// Ctrl_Asteroide3D: one asteroid, a body flying at the velocity the match gave it. It spins its rock at
// velRot degrees a second (drawn when it first runs: 120 to 180, either way round), reports the ship it
// touches and removes itself once it has left the screen, so asteroids that got past the ships (after
// the end, for instance) do not pile up.
//
// It answers only the ship's own shape (tagged "Player"): the computer's detector around a ship is an
// untagged shape, and touching it costs nothing.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_Asteroide3D : public engine::Component {
public:
    static constexpr const char* kTagNave = "Player";

    float velRot = 0;
    engine::Ref<engine::GameObject> goRoca;  // the drawn rock, which spins (the body does not turn)

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    float giro = 0;  // degrees the rock has turned
};

}  // namespace duo
