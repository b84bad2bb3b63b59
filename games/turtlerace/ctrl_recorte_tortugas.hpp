#pragma once
// Ctrl_RecorteTortugas: on a lane's sliding group (the scenery or the hills), draws only the pieces that
// are in the lane's view. The course is several lanes long and a piece out of view would still cost its
// triangles every frame.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class ShapeRenderer;
}

namespace duo {

class Ctrl_RecorteTortugas : public engine::Component {
public:
    float mitadVista = 540;  // from the lane's middle to its side edges, in the lane's pixels

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Pieza {
        engine::Ref<engine::ShapeRenderer> forma;
        float x;           // its middle, in the group
        float mitadAncho;  // half its width
    };
    std::vector<Pieza> piezas_;
};

}  // namespace duo
