#pragma once
// Rigidbody: puts its object under 3D physics (Bullet; y is up). The body is in the world while the
// component is enabled and its object active; solid colliders on the object and its children make its
// shape, and their triggers follow it.
//
// - Units: metres, kilograms, seconds; angular velocity in radians per second about world axes.
//   Gravity (Physics::gravity) pulls the body while useGravity is set.
// - AddForce with ForceMode::Force acts over the next physics step: one step of a force F changes the
//   velocity by F x fixedDeltaTime / mass (forces added in Update wait for the next step). Impulse
//   changes the velocity at once by J / mass.
// - drag and angularDrag shrink the velocities by 1 / (1 + drag x fixedDeltaTime) every step, the same
//   law as in 2D.
// - Constraints freeze position and rotation axes one by one, at any time: a frozen axis neither moves
//   nor answers pushes (its velocity is zeroed when frozen); setting them back to None lets the body
//   tumble again.
// - A kinematic body is moved by game code only (its transform, SetPosition, SetRotation): forces and
//   velocities do not move it, it pushes dynamic bodies out of its way, and no contact moves it.
// - The centre of mass is the object's origin. The inertia comes from the shape: exact for a single
//   collider, from the bounding box for several.
// - The transform follows a dynamic body after every step; moving the transform from game code
//   teleports the body (the pose is compared with the one physics wrote last); SetPosition and
//   SetRotation do the same at once.
// - interpolate: as for Rigidbody2D, the transform gets, once the frame's steps are done, the blend of
//   the poses before and after the last step by the fraction of a step not yet run
//   (Clock::fixedAccumulator), so motion is even at 30 frames per second; the blended pose counts as
//   written by physics, so it is never taken for a teleport.
// - A body leaving the world (disabled, deactivated, destroyed) forgets its velocities: it comes back at
//   rest.
// - Sleeping: Bullet lets bodies at rest sleep after 2 s; forces, velocities and teleports wake them.
//   Contacts of sleeping bodies remain, triggers always look, and a static collider moved onto a
//   sleeping body wakes it.
// - Bad values (a mass that is not positive, a negative drag) are logged and ignored.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/physics3d/pose_3d.hpp"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld3D;

enum class ForceMode { Force, Impulse };

enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

class Rigidbody : public Component {
public:
    Rigidbody();  // out of line: the Bullet members are complete only there
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 radiansPerSecond);

    // The body's pose (the transform's while the body is not in the world).
    glm::vec3 position() const;
    glm::quat rotation() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(const glm::quat& rotation);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;
    friend class ContactTracker3D;

    Pose3D BodyPose() const;
    // Velocities, damping, gravity and constraints, onto the Bullet body.
    void ApplySettings();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool interpolate_ = false;
    glm::vec3 velocity_{0, 0, 0};  // used while the body is not in the world
    glm::vec3 angularVelocity_{0, 0, 0};

    // Kept by the physics world.
    PhysicsWorld3D* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> parts_;  // the solid colliders, in the compound's order
    Pose3D writtenPose_;            // what physics last wrote to (or read from) the transform
    Pose3D stepFrom_, stepTo_;      // the body's pose before and after the last step
    glm::vec3 velocityBeforeStep_{0, 0, 0};
};

}  // namespace engine
