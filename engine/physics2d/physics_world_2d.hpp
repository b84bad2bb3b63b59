#pragma once
// PhysicsWorld2D: the Box2D world of one engine, made on first use (Engine::Service). Game code reaches
// it through Physics2D and the components; the components report to it as they come and go.
//
// Each physics step (the FixedStep point, after the components' FixedUpdate):
//   1. transforms moved by game code since physics last wrote them teleport their bodies, and static
//      colliders follow theirs; shapes whose scale, offset on their body or layer changed are redone;
//   2. triggers on static and kinematic bodies find what they overlap among the other non-dynamic
//      colliders, the pairs Box2D leaves out (see FindNonDynamicTriggerOverlaps);
//   3. MovePosition targets become the velocity for this step;
//   4. Box2D steps by fixedDeltaTime (8 velocity and 3 position iterations);
//   5. frozen axes are set back, and every moving body writes its pose to its transform;
//   6. contact messages go out (see ContactTracker2D).
// After the frame's steps (the RouteInput point, before Update), interpolating bodies write their
// blended pose (see Rigidbody2D).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/frame_system.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/physics2d.hpp"

class b2Body;
class b2World;

namespace engine {

class ContactTracker2D;
class Engine;
class LayerFilter2D;
class Rigidbody2D;

class PhysicsWorld2D : public EngineService, public FrameSystem {
public:
    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    glm::vec2 gravity() const;
    void SetGravity(glm::vec2 gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool LayersCollide(int layerA, int layerB) const;
    bool queriesHitTriggers = false;
    RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask);
    // Nearest first (see Physics2D::OverlapCircleAll).
    std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int layerMask);
    RaycastHit2D GetRayIntersection(const Ray& ray, float distance, int layerMask);

    // Brings the world up to date with transforms that game code moved.
    void SyncTransforms();

    void FixedStep() override;
    void RouteInput() override;
    // Gravity, the layer matrix and queriesHitTriggers go back to their defaults.
    void SceneLoad() override;

    // For the components.
    void AddRigidbody(Rigidbody2D& body);
    void RemoveRigidbody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RebuildCollider(Collider2D& collider);
    // After SetPosition / SetRotation: the body goes where its transform now is.
    void SyncRigidbody(Rigidbody2D& body);
    // After a change of constraints or body type: the frozen axes hold where the body is now.
    void RebuildAxisJoint(Rigidbody2D& body);

private:
    // After a change of the layer matrix.
    void Refilter();
    bool WantsShapes(const Collider2D& collider) const;
    Rigidbody2D* FindCarrier(const Collider2D& collider) const;
    ColliderFrame2D FrameOn(const Collider2D& collider, const Rigidbody2D* carrier) const;
    // Makes the collider's shapes again, on the body that carries it now.
    void Attach(Collider2D& collider);
    // Takes the collider out of the world for good; its exits are queued.
    void Detach(Collider2D& collider);
    void DestroyShapes(Collider2D& collider);
    void SyncCollider(Collider2D& collider);
    void Teleport(Rigidbody2D& body, const Pose2D& pose);
    // Wakes the body, or for a static one every body that its shapes may touch: Box2D only looks at
    // contacts with an awake body on one side.
    void WakeTouching(b2Body& body);
    void WakeAround(b2Body& body);
    void WakeAll();
    void FinishStep(Rigidbody2D& body);

    Engine& engine_;
    std::array<std::uint32_t, 32> layerMasks_;  // bit j of entry i: layers i and j collide
    std::unique_ptr<ContactTracker2D> contacts_;
    std::unique_ptr<LayerFilter2D> filter_;
    std::unique_ptr<b2World> world_;  // last, so it goes first: its callbacks point at the two above
    b2Body* ground_ = nullptr;        // anchor of the joints that hold frozen axes
    std::vector<Rigidbody2D*> rigidbodies_;
    std::vector<Collider2D*> colliders_;
};

}  // namespace engine
