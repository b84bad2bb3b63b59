#pragma once
// "Scenes/Gallery": a developer scene that shows every kind of drawable and widget of the engine.
namespace engine {
class Scene;
}

namespace duo {

void BuildGalleryScene(engine::Scene& scene);

}  // namespace duo
