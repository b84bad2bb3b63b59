#pragma once
// The gallery's physics corner: discs bouncing in a walled box (2D) and solids tumbling onto a block
// (3D), started again every few seconds so the screen never settles.
namespace engine {
class Scene;
}

namespace duo {

void BuildPhysicsDemo(engine::Scene& scene);

}  // namespace duo
