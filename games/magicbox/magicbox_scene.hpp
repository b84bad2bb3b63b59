#pragma once
// The scene of the game: its table, actors, labels, sounds and the shared match windows.
namespace engine {
class Scene;
}

namespace duo {

void BuildMagicBoxScene(engine::Scene& scene);

}  // namespace duo
