#pragma once
// Ctrl_ColinasTortugas: a lane's far hills. They slide with the lane's scenery at a fraction of its
// speed, so the course has depth: the near things pass quickly, the hills slowly.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_ColinasTortugas : public engine::Component {
public:
    engine::Ref<engine::GameObject> goFondo;  // the scenery they follow
    float factor = 0.3f;                      // of the scenery's movement

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float xInicio_ = 0, xFondoInicio_ = 0;
};

}  // namespace duo
