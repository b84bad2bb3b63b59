#include "app/scenes.hpp"

#include "engine/core/engine.hpp"
#include "tools/gallery/gallery_scene.hpp"

namespace duo {

void RegisterScenes(engine::Engine& engine) { engine.RegisterScene("Scenes/Gallery", BuildGalleryScene); }

}  // namespace duo
