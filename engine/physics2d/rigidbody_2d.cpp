/*
 * Keeps each body setting in the component's own fields and, while body_ is set, passes it on to
 * Box2D, so the setters work with or without a body. Enabling and disabling hand the component to
 * PhysicsWorld2D, which keeps world_ and body_. Teleports write the transform first and then have
 * the world sync the body from it. Angles are degrees here and radians in Box2D, converted at each
 * crossing.
 */
#include "engine/physics2d/rigidbody_2d.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/box2d_bridge.hpp"
#include "engine/physics2d/physics_world_2d.hpp"

namespace engine {

void Rigidbody2D::OnEnable() { Engine::Current().Service<PhysicsWorld2D>().AddRigidbody(*this); }

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveRigidbody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so ours has to be put
    // back afterwards.
    ApplyMass();
    world_->RebuildAxisJoint(*this);
}

void Rigidbody2D::SetMass(float mass) {
    // Negated so that NaN is refused too: a comparison with NaN is false.
    if (!(mass > 0)) {
        Log::Warn("Rigidbody2D on '", gameObject().name(), "': mass ", mass, " is not positive; it stays ", mass_);
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not integrate a sleeping body, so without this a resting one would ignore the new
    // scale.
    body_->SetAwake(true);
}

void Rigidbody2D::SetDrag(float drag) {
    if (drag < 0) {
        Log::Warn("Rigidbody2D on '", gameObject().name(), "': drag ", drag, " is negative; it stays ", drag_);
        return;
    }
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (drag < 0) {
        Log::Warn("Rigidbody2D on '", gameObject().name(), "': angular drag ", drag, " is negative; it stays ",
                  angularDrag_);
        return;
    }
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!body_) return;
    body_->SetFixedRotation(HasFlag(constraints, RigidbodyConstraints2D::FreezeRotation));  // resets the mass
    ApplyMass();
    // Motion along a frozen axis is dropped before the joint is rebuilt: (3, -2) with
    // FreezePositionX becomes (0, -2).
    b2Vec2 v = body_->GetLinearVelocity();
    if (HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body_->SetLinearVelocity(v);
    world_->RebuildAxisJoint(*this);
    body_->SetAwake(true);
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

glm::vec2 Rigidbody2D::velocity() const { return body_ ? ToGlm(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (body_)
        body_->SetLinearVelocity(ToB2(velocity));
    else
        velocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_)
        body_->SetAngularVelocity(glm::radians(degreesPerSecond));
    else
        angularVelocity_ = degreesPerSecond;
}

glm::vec2 Rigidbody2D::position() const {
    return body_ ? ToGlm(body_->GetPosition()) : ReadPose2D(transform()).position;
}

float Rigidbody2D::rotation() const {
    return body_ ? glm::degrees(body_->GetAngle()) : ReadPose2D(transform()).angle;
}

void Rigidbody2D::SetPosition(glm::vec2 position) {
    // The whole pose is read first so that writing the new position keeps the angle.
    Pose2D pose = ReadPose2D(transform());
    pose.position = position;
    WritePose2D(transform(), pose);
    if (body_) world_->SyncRigidbody(*this);
}

void Rigidbody2D::SetRotation(float degrees) {
    Pose2D pose = ReadPose2D(transform());
    pose.angle = degrees;
    WritePose2D(transform(), pose);
    if (body_) world_->SyncRigidbody(*this);
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    // Only the target is noted here, for the next step; a second call before that step replaces
    // it. Without a body the object is placed at once.
    if (body_)
        moveTarget_ = position;
    else
        SetPosition(position);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    // Without a body the push is dropped, not kept for later. Both kinds act at the centre of
    // mass, so they add no spin, and the true argument wakes a sleeping body.
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return body_ && body_->GetType() != b2_staticBody && !body_->IsAwake(); }

// Needs a body: unlike position() and rotation(), it does not fall back to the transform.
Pose2D Rigidbody2D::BodyPose() const { return {ToGlm(body_->GetPosition()), glm::degrees(body_->GetAngle())}; }

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // The mass is ours; the shapes (triggers aside) give its centre and how it spreads.
    b2MassData area{0, {0, 0}, 0};
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData part;
        f->GetShape()->ComputeMass(&part, 1.0f);
        area.mass += part.mass;
        area.center += part.mass * part.center;
        area.I += part.I;
    }
    b2MassData data{mass_, {0, 0}, 0};  // without an area: all at the origin, and it does not turn
    // Edges have no area and sensors are skipped, so the sum can be zero and must not be divided
    // by.
    if (area.mass > b2_epsilon) {
        data.center = (1.0f / area.mass) * area.center;
        data.I = area.I * (mass_ / area.mass);
    }
    body_->SetMassData(&data);
}

}  // namespace engine
