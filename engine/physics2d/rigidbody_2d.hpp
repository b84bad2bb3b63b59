#pragma once
// Rigidbody2D: puts its object under 2D physics. The body is in the world while the component is
// enabled and its object active; colliders on the object and on its children ride on it.
//
// - Units: positions in world units (a scene is about 11 x 19), angles in degrees, angular velocity in
//   degrees per second, mass in kilograms; Physics2D::gravity pulls every body times its gravityScale.
// - AddForce with ForceMode2D::Force acts over the next physics step: one step of a force F changes the
//   velocity by F x fixedDeltaTime / mass (forces added in Update wait for the next step). Impulse
//   changes the velocity at once by J / mass. Forces move dynamic bodies only.
// - mass is set here, not derived from sizes; the colliders (triggers aside) place its centre and how
//   it spreads. A body whose shapes have no area (edges only, triggers only) does not turn.
// - drag and angularDrag shrink the velocities by 1 / (1 + drag x fixedDeltaTime) every step.
// - Constraints freeze x, y or the rotation; they may change at any time. A frozen axis keeps the value
//   it had when it was frozen (or where SetPosition last put the body) and answers pushes like a wall:
//   Box2D joints hold it, and after every step the axis is set back exactly.
// - The transform follows the body after every step. Moving the transform from game code teleports the
//   body there (the pose is compared with the one physics wrote last); SetPosition and SetRotation do
//   the same at once. MovePosition instead travels to the point during the next step, pushing what is
//   in the way; a dynamic body also feels gravity and contacts on the way.
// - interpolate: the step is 0.02 s and a frame 1/30 s, so frames see one or two steps and motion
//   would judder. An interpolating body's transform is set, once the frame's steps are done, to a blend
//   of the poses before and after the last step, by the fraction of a step the clock has not yet run
//   (Clock::fixedAccumulator): the drawing runs at most one step behind, evenly. The blended pose is
//   recorded as the one physics wrote, so it is never taken for a teleport; during steps (FixedUpdate,
//   contact messages) the transform holds the true pose.
// - A body leaving the world (disabled, deactivated, destroyed) forgets its velocities: it comes back at
//   rest. Without the component, or while it is disabled, its colliders ride on the next body up the
//   hierarchy, or else are static.
// - Sleeping: Box2D lets bodies at rest sleep. Sleep and WakeUp force it; forces, impulses, velocities
//   and teleports wake a body. Contacts and trigger overlaps of sleeping bodies go on (stay messages
//   continue), and a static collider moved or made onto a sleeping body wakes it, so sleep never hides a
//   contact.
// - bullet: Box2D sweeps every dynamic body against static and kinematic ones, so it cannot pass
//   through a wall between two steps; a bullet is swept against other dynamic bodies too (a fast ball
//   among moving dynamic parts). It costs more per step, so it is off by default.
// - Bad values (a mass that is not positive, a negative drag) are logged and ignored.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/physics2d/pose_2d.hpp"

class b2Body;
class b2Joint;

namespace engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }
    bool bullet() const { return bullet_; }
    void SetBullet(bool bullet);

    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose (the transform's while the body is not in the world).
    glm::vec2 position() const;
    float rotation() const;
    void SetPosition(glm::vec2 position);
    void SetRotation(float degrees);
    void MovePosition(glm::vec2 position);

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    Pose2D BodyPose() const;
    // After a teleport or a change of constraints: the frozen axes hold where the body is now.
    void HoldFrozenAxes();
    void ApplyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool interpolate_ = false;
    bool bullet_ = false;
    glm::vec2 velocity_{0, 0};   // used while the body is not in the world
    float angularVelocity_ = 0;

    // Kept by the physics world.
    PhysicsWorld2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    b2Joint* axisJoint_ = nullptr;  // holds the frozen position axes
    glm::vec2 frozenAt_{0, 0};
    Pose2D writtenPose_;            // what physics last wrote to (or read from) the transform
    Pose2D stepFrom_, stepTo_;      // the body's pose before and after the last step
    std::optional<glm::vec2> moveTarget_;
    glm::vec2 velocityBeforeMove_{0, 0};
};

}  // namespace engine
