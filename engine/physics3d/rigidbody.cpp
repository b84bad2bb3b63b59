/*
 * Keeps a body's settings and passes them to Bullet once the body exists. Enabling registers the
 * component with the PhysicsWorld3D service, and disabling takes it out through world_. Until
 * body_ is set, settings and velocities are only stored, and the pose is read from the transform.
 * With a body, drag, gravity and constraints go through ApplySettings, while a new mass or
 * kinematic state has the world rebuild the body.
 */
#include "engine/physics3d/rigidbody.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics3d/bullet_bridge.hpp"
#include "engine/physics3d/physics_world_3d.hpp"

namespace engine {
namespace {

// Bullet damps by (1 - d)^dt per step; this d gives 1 / (1 + drag x dt), the law of Box2D's damping.
btScalar BulletDamping(float drag, float dt) { return 1 - std::pow(1 + drag * dt, -1 / dt); }

// A frozen axis gets 0 and a free one 1, so FreezePositionY alone gives linear factors (1, 0, 1).
btVector3 Factors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasFlag(set, x) ? 0.0f : 1.0f, HasFlag(set, y) ? 0.0f : 1.0f, HasFlag(set, z) ? 0.0f : 1.0f};
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { Engine::Current().Service<PhysicsWorld3D>().AddRigidbody(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveRigidbody(*this);
}

void Rigidbody::SetMass(float mass) {
    // The negated test also refuses NaN, which a plain mass <= 0 would let through.
    if (!(mass > 0)) {
        Log::Warn("Rigidbody on '", gameObject().name(), "': mass ", mass, " is not positive; it stays ", mass_);
        return;
    }
    mass_ = mass;
    if (world_) world_->RebuildBody(*this);
}

void Rigidbody::SetDrag(float drag) {
    if (drag < 0) {
        Log::Warn("Rigidbody on '", gameObject().name(), "': drag ", drag, " is negative; it stays ", drag_);
        return;
    }
    drag_ = drag;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (drag < 0) {
        Log::Warn("Rigidbody on '", gameObject().name(), "': angular drag ", drag, " is negative; it stays ",
                  angularDrag_);
        return;
    }
    angularDrag_ = drag;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplySettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (world_) world_->RebuildBody(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (!body_) return;
    // Bullet's factors scale later pushes but leave existing velocity alone, so without this a
    // body frozen in motion would keep drifting. A velocity of (3, 2, 0) under FreezePositionX
    // becomes (0, 2, 0).
    const btVector3 keepLinear = Factors(constraints, RigidbodyConstraints::FreezePositionX,
                                         RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
    const btVector3 keepAngular = Factors(constraints, RigidbodyConstraints::FreezeRotationX,
                                          RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
    body_->setLinearVelocity(body_->getLinearVelocity() * keepLinear);
    body_->setAngularVelocity(body_->getAngularVelocity() * keepAngular);
    ApplySettings();
}

void Rigidbody::ApplySettings() {
    if (!body_) return;
    const float dt = Time::fixedDeltaTime();
    // With drag 1 and a step of 0.02 s, d is 1 - 1.02^-50, about 0.63, and Bullet's (1 - d)^0.02
    // then keeps 1 / 1.02 of the velocity each step. The value fits this step length only.
    body_->setDamping(BulletDamping(drag_, dt), BulletDamping(angularDrag_, dt));
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(world_->gravity()));
    } else {
        // The flag stops Bullet from giving the body the world's gravity when it is added or when
        // that gravity changes; the zero set below would otherwise be overwritten.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    body_->setLinearFactor(Factors(constraints_, RigidbodyConstraints::FreezePositionX,
                                   RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    body_->setAngularFactor(Factors(constraints_, RigidbodyConstraints::FreezeRotationX,
                                    RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    // A sleeping body would not respond to the new settings until something else woke it.
    body_->activate(true);
}

glm::vec3 Rigidbody::velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (!body_) {
        velocity_ = velocity;
        return;
    }
    body_->setLinearVelocity(ToBt(velocity));
    body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    if (!body_) {
        angularVelocity_ = radiansPerSecond;
        return;
    }
    body_->setAngularVelocity(ToBt(radiansPerSecond));
    body_->activate(true);
}

glm::vec3 Rigidbody::position() const { return body_ ? BodyPose().position : transform().position(); }
glm::quat Rigidbody::rotation() const { return body_ ? BodyPose().rotation : transform().rotation(); }

// The transform is written first because the world then puts the body where the transform stands.
void Rigidbody::SetPosition(glm::vec3 position) {
    transform().SetPosition(position);
    if (body_) world_->SyncRigidbody(*this);
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    transform().SetRotation(rotation);
    if (body_) world_->SyncRigidbody(*this);
}

// Without a body, or on a kinematic one, the push is dropped, not kept for later. Bullet sums
// forces until a step uses them, while an impulse changes the velocity here: 10 on a mass of 2
// adds 5.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    if (mode == ForceMode::Force)
        body_->applyCentralForce(ToBt(force));
    else
        body_->applyCentralImpulse(ToBt(force));
    body_->activate(true);
}

void Rigidbody::Sleep() {
    if (!body_ || isKinematic_) return;
    // Velocities are cleared first, or the body would resume its old motion on waking.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

Pose3D Rigidbody::BodyPose() const { return ToPose(body_->getWorldTransform()); }

}  // namespace engine
