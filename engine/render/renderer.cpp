/*
 * Holds what drawable components share: registration, shading, ordering values and the key of
 * static layers. Awake gives a renderer its creation number, and enabling or disabling it adds it
 * to or takes it from the engine's RenderRegistry. The layer key reuses Shade, so a changed
 * material or property block shows up in it.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/layer_key.hpp"
#include "engine/render/render_registry.hpp"

namespace engine {

// Projects the origin and the tips of the two unit axes; the differences become the map's columns.
// The camera is used unchecked, so it must not be null.
Affine2 RenderContext::LocalToScreen(const glm::mat4& localToWorld) const {
    const auto project = [&](glm::vec3 local) {
        return glm::vec2(camera->WorldToScreenPoint(glm::vec3(localToWorld * glm::vec4(local, 1))));
    };
    const glm::vec2 origin = project({0, 0, 0});
    const glm::vec2 x = project({1, 0, 0}) - origin;
    const glm::vec2 y = project({0, 1, 0}) - origin;
    return Affine2(glm::vec3(x, 0), glm::vec3(y, 0), glm::vec3(origin, 1));
}

Color Renderer::Shade(const Color& own, float light) const {
    const Color base = block_.GetColor("_BaseColor").value_or(material ? material->baseColor : Color::White());
    const Color emission = block_.GetColor("_EmissionMap").value_or(material ? material->emission : Color::Black());
    const float alpha = block_.GetFloat("_alpha").value_or(material ? material->alpha : 1.0f);
    Color lit = own * base;
    lit.r *= light;
    lit.g *= light;
    lit.b *= light;
    return {std::min(1.0f, lit.r + emission.r), std::min(1.0f, lit.g + emission.g), std::min(1.0f, lit.b + emission.b),
            lit.a * alpha};
}

void Renderer::AddToLayerKey(LayerKey& key) const {
    key.Add(creationOrder_);
    key.Add(sortingOrder);
    key.Add(transform().localToWorldMatrix());
    key.Add(Shade(Color::White()));
    // Light 0 leaves the emission alone. Base 0.5 + emission 0.25 and base 0.75 + emission 0 both
    // give 0.75 in full light, but 0.25 and 0 here.
    key.Add(Shade(Color::White(), 0));
}

void MarkStaticLayer(GameObject& root, int upToOrder) {
    // Marks are only set, so a renderer above the limit keeps the mark it had.
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true))
        if (renderer->sortingOrder <= upToOrder) renderer->staticLayer = true;
}

float Renderer::ViewDepth(const Camera& camera) const { return camera.WorldToScreenPoint(transform().position()).z; }

void Renderer::Awake() {
    // Counts across all renderers from 1, so 0 means Awake has not run.
    static std::uint64_t nextOrder = 1;
    creationOrder_ = nextOrder++;
}

void Renderer::OnEnable() { Engine::Current().Service<RenderRegistry>().Add(*this); }

void Renderer::OnDisable() { Engine::Current().Service<RenderRegistry>().Remove(*this); }

}  // namespace engine
