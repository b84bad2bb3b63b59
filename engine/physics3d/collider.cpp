/*
 * Stores a collider's settings and has the physics world rebuild it after each change. Enabling
 * adds it to PhysicsWorld3D, and disabling takes it out again through world_.
 */
#include "engine/physics3d/collider.hpp"

#include <btBulletCollisionCommon.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics3d/physics_world_3d.hpp"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Outside a world the setters only store their value. Values are not compared, so setting the
    // same one again also rebuilds.
    if (world_) world_->RebuildCollider(*this);
}

void Collider::ReportNoShape(std::string_view kind, std::string_view why) const {
    Log::Warn(kind, " on '", gameObject().name(), "': ", why, "; it has no shape");
}

void Collider::OnEnable() { Engine::Current().Service<PhysicsWorld3D>().AddCollider(*this); }

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
