/*
 * Forwards the static calls of game code to the current engine's PhysicsWorld3D, looked up afresh
 * at each call.
 */
#include "engine/physics3d/physics.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/physics_world_3d.hpp"

namespace engine {
namespace {
PhysicsWorld3D& World() { return Engine::Current().Service<PhysicsWorld3D>(); }
}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Only for a hit: a miss has a null `collider`, for which rigidbody() gives null but this has
// nothing to refer to.
Transform& RaycastHit::transform() const { return collider->transform(); }

glm::vec3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(glm::vec3 gravity) { World().SetGravity(gravity); }

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance) { return World().Raycast(ray, maxDistance); }

}  // namespace engine
