#pragma once
// PhysicsWorld3D: the Bullet world of one engine, made on first use (Engine::Service). Game code reaches
// it through Physics and the components; the components report to it as they come and go.
//
// Each physics step (the FixedStep point, after the components' FixedUpdate):
//   1. transforms moved by game code since physics last wrote them teleport their bodies, and static
//      colliders follow theirs; shapes whose scale or place on their body changed are redone;
//   2. triggers that ride on bodies are put where their bodies are;
//   3. Bullet steps once by fixedDeltaTime;
//   4. every moving dynamic body writes its pose to its transform;
//   5. contact messages go out (see ContactTracker3D).
// After the frame's steps (the RouteInput point, before Update), interpolating bodies write their
// blended pose (see Rigidbody).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/frame_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics.hpp"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btTransform;

namespace engine {

class ContactTracker3D;
class Engine;
class OwnerFilter3D;
class Rigidbody;

class PhysicsWorld3D : public EngineService, public FrameSystem {
public:
    explicit PhysicsWorld3D(Engine& engine);
    ~PhysicsWorld3D() override;
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    glm::vec3 gravity() const;
    void SetGravity(glm::vec3 gravity);
    RaycastHit Raycast(const Ray& ray, float maxDistance);

    // Brings the world up to date with transforms that game code moved.
    void SyncTransforms();

    void FixedStep() override;
    void RouteInput() override;
    // Gravity goes back to its default.
    void SceneLoad() override;

    // For the components.
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    // After SetPosition / SetRotation: the body goes where its transform now is.
    void SyncRigidbody(Rigidbody& body);
    // After a change of settings that Bullet only takes on a body outside the world.
    void RebuildBody(Rigidbody& body);

private:
    bool WantsShape(const Collider& collider) const;
    Rigidbody* FindCarrier(const Collider& collider) const;
    ColliderFrame3D FrameOn(const Collider& collider, const Rigidbody* carrier) const;
    btTransform PlaceOnBody(const Collider& collider) const;
    btTransform PlaceInWorld(const Collider& collider) const;
    // Makes the collider's shape again, where it belongs now.
    void Attach(Collider& collider);
    // Takes the collider out of the world for good; its exits are queued.
    void Detach(Collider& collider);
    void DestroyShape(Collider& collider);
    void SyncCollider(Collider& collider);
    void Teleport(Rigidbody& body, const Pose3D& pose);
    // Wakes every dynamic body whose bounds meet the object's: Bullet skips pairs that are both asleep.
    void WakeAround(const btCollisionObject& object);
    void FinishStep(Rigidbody& body);

    Engine& engine_;
    std::unique_ptr<ContactTracker3D> contacts_;
    std::unique_ptr<OwnerFilter3D> filter_;
    std::unique_ptr<btCollisionShape> emptyShape_;  // the shape of a body without solid colliders
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;  // last, so it goes first
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<Collider*> colliders_;
};

}  // namespace engine
