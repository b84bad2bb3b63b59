#pragma once
// Renderer: base of every drawable of the world (shapes, meshes, lines, particles). It draws while enabled
// and active, in this order: sortingOrder (low first), then distance from the camera (far first), then the
// order in which the renderers were created. UI canvases draw on top of the world.
//
// Colour: each renderer's own colour x the surface colour ("_BaseColor" of its property block, else its
// material's), plus the emission ("_EmissionMap", else the material's); alpha is multiplied by "_alpha"
// (block, else material).
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"
#include "engine/render/shape_geometry.hpp"

namespace engine {

class Camera;
class DrawList;
class PictureCache;
class TextRenderer;

// What a renderer or a canvas draws with.
struct RenderContext {
    DrawList& list;
    const Camera* camera;  // the main camera; may be null (then world renderers draw nothing)
    TextRenderer* text;    // fonts and text textures
    float pixelScale;      // target pixels per logical pixel (for crisp text)
    PictureCache* pictures = nullptr;  // textures of repeated pictures; none: draw them as shapes

    // The map from a transform's local xy-plane to the screen, through the camera.
    Affine2 LocalToScreen(const glm::mat4& localToWorld) const;
};

class LayerKey;

class Renderer : public Component {
public:
    int sortingOrder = 0;
    MaterialRef material;
    // Part of the scene's still background (table art, floors): while the renderers drawn first are all
    // marked so, they are drawn once into a texture that each frame copies, and drawn again only when
    // their LayerKey changes. Only for renderers whose picture depends on nothing but what the key holds.
    bool staticLayer = false;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // The colour to draw `own` with, after the material and the property block; `light` (0 to 1) darkens
    // the surface colour but not the emission.
    Color Shade(const Color& own, float light = 1) const;

    virtual void Draw(RenderContext& context) = 0;
    // What its picture depends on, for a static layer: here the renderer itself, its place in the
    // drawing order, its transform and its colours; a subclass adds its own fields.
    virtual void AddToLayerKey(LayerKey& key) const;
    // Distance in front of the camera, for ordering renderers of equal sortingOrder.
    virtual float ViewDepth(const Camera& camera) const;

    std::uint64_t creationOrder() const { return creationOrder_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;

    MaterialPropertyBlock block_;
    std::uint64_t creationOrder_ = 0;
    std::size_t registrySlot_ = 0;  // its place in the registry while enabled
};

// Marks every renderer under `root` (itself included) as part of the still background; with
// `upToOrder`, only those drawn at that sorting order or below (the art under a table's moving pieces).
void MarkStaticLayer(GameObject& root, int upToOrder = std::numeric_limits<int>::max());

}  // namespace engine
