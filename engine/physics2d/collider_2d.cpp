/*
 * Holds the settings shared by the 2D shapes and ties each collider's enabled state to its place
 * in the physics world. Every setter stores its value and asks the world for a rebuild.
 */
#include "engine/physics2d/collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/physics_world_2d.hpp"

namespace engine {

glm::vec2 ColliderFrame2D::ToBody(glm::vec2 local) const {
    const glm::vec2 scaled = local * scale;
    const float radians = glm::radians(angle);
    const float c = std::cos(radians), s = std::sin(radians);
    // With scale (2, 1) and angle 90, local (1, 0) is scaled to (2, 0) and turned to (0, 2), then
    // moved by position.
    return position + glm::vec2(c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y);
}

float ColliderFrame2D::RadiusScale() const { return std::max(std::abs(scale.x), std::abs(scale.y)); }

void Collider2D::SetOffset(glm::vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // world_ is null outside the world, where a new setting is only stored.
    if (world_) world_->RebuildCollider(*this);
}

void Collider2D::ReportNoShape(std::string_view kind, std::string_view why) const {
    Log::Warn(kind, " on '", gameObject().name(), "': ", why, "; it has no shape");
}

void Collider2D::OnEnable() { Engine::Current().Service<PhysicsWorld2D>().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
