#include "engine/render/render_registry.hpp"

#include <algorithm>

namespace engine {

void RenderRegistry::Remove(Renderer& renderer) { std::erase(renderers_, &renderer); }

void RenderRegistry::Remove(ScreenLayer& layer) { std::erase(layers_, &layer); }

}  // namespace engine
