/*
 * Forwards the static physics calls to the PhysicsWorld2D of the current engine and keeps no state
 * of its own.
 */
#include "engine/physics2d/physics2d.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/physics_world_2d.hpp"

namespace engine {
namespace {
// Looked up on each call, so the calls follow whichever engine is current.
PhysicsWorld2D& World() { return Engine::Current().Service<PhysicsWorld2D>(); }
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Needs a hit, unlike rigidbody(): on a miss there is no collider to ask, so test the result
// first.
Transform& RaycastHit2D::transform() const { return collider->transform(); }

glm::vec2 Physics2D::gravity() { return World().gravity(); }
void Physics2D::SetGravity(glm::vec2 gravity) { World().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}
// Layers outside 0 to 31 count as colliding in the world, so they read as not ignored here.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !World().LayersCollide(layerA, layerB); }

bool Physics2D::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
    return World().Raycast(origin, direction, distance, layerMask);
}

// With a radius of 0 only shapes with no gap to the point remain.
Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) { return OverlapCircle(point, 0, layerMask); }

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, int layerMask) {
    const std::vector<Collider2D*> found = World().OverlapCircleAll(center, radius, layerMask);
    // The list comes sorted, so its front is the best match.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, int layerMask) {
    return World().OverlapCircleAll(center, radius, layerMask);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    return World().GetRayIntersection(ray, distance, layerMask);
}

}  // namespace engine
