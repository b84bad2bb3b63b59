#include "engine/render/render_registry.hpp"

#include <algorithm>

#include "engine/render/renderer.hpp"

namespace engine {

void RenderRegistry::Add(Renderer& renderer) {
    renderer.registrySlot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

// Renderers are drawn sorted by their own keys, so their order here does not matter: the last takes the
// place of the one removed, and unloading thousands of them stays linear.
void RenderRegistry::Remove(Renderer& renderer) {
    const std::size_t slot = renderer.registrySlot_;
    if (slot >= renderers_.size() || renderers_[slot] != &renderer) return;
    renderers_[slot] = renderers_.back();
    renderers_[slot]->registrySlot_ = slot;
    renderers_.pop_back();
}

void RenderRegistry::Remove(ScreenLayer& layer) { std::erase(layers_, &layer); }

}  // namespace engine
