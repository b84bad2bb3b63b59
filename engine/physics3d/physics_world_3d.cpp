/*
 * Keeps a Bullet world in step with the engine's objects. Solid colliders of a body become
 * children of its compound shape, while triggers and colliders without a body get a collision
 * object of their own. A fixed step brings changed transforms into Bullet, steps once, writes the
 * moved poses back and then lets the contact tracker send its messages. The poses and frames last
 * exchanged are remembered, so a difference means that game code moved something. Changes to the
 * world first finish and then deliver the contact messages they caused, because the hooks may
 * change the world again.
 */
#include "engine/physics3d/physics_world_3d.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics3d/bullet_bridge.hpp"
#include "engine/physics3d/contact_tracker_3d.hpp"
#include "engine/physics3d/rigidbody.hpp"

namespace engine {

// Bullet's group and mask test, plus: a trigger never meets the body it rides on.
class OwnerFilter3D final : public btOverlapFilterCallback {
public:
    // An installed callback takes the place of Bullet's own group test, so both directions are
    // checked here.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        const Rigidbody* body0 = BodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        // Two objects without a body both give null and must still meet, hence the test for null
        // before the comparison.
        return !body0 || body0 != BodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    // Reads the user pointer of whatever enters the broadphase, so pointer and index must be set
    // before an object is added to the world.
    static const Rigidbody* BodyOf(const btCollisionObject* object) {
        if (object->getUserIndex() == kBodyObject) return static_cast<const Rigidbody*>(object->getUserPointer());
        return static_cast<const Collider*>(object->getUserPointer())->attachedRigidbody();
    }
};

namespace {

constexpr float kMaxRayDistance = 10000;
constexpr glm::vec3 kDefaultGravity{0, -9.81f, 0};
// Static and kinematic solid objects never meet each other (nor does Box2D let them in 2D); triggers
// go in the moving group, so they meet everything.
constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMovingMask = btBroadphaseProxy::AllFilter;
constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;
// StaticFilter is 2 and this mask has every bit but that one: fixed against fixed gives 2 & ~2 =
// 0, while a moving object's group 1 gets through.
constexpr int kFixedMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// The same mixing as Box2D's, so a material means the same in both worlds.
btScalar MixFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Frictions of 0.9 and 0.4 mix to 0.6, and a surface with friction 0 makes any pair slide.
    return std::sqrt(a->getFriction() * b->getFriction());
}
btScalar MixBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

// Applied from right to left: scale first, then rotation, then position.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1), t.localScale());
}

class ClosestSolidHit final : public btCollisionWorld::ClosestRayResultCallback {
public:
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Triggers are the objects without contact response, so this is what lets a ray pass
        // through them.
        return object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Only hits nearer than the best so far come here; for a compound, the child is the "triangle".
        part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // The base class lowers the closest fraction here, so the `part` stored last belongs to
        // the nearest hit.
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int part = -1;
};

}  // namespace

// The world keeps plain pointers to the dispatcher, broadphase, solver and configuration, so they
// must exist before it and outlive it.
PhysicsWorld3D::PhysicsWorld3D(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactTracker3D>()),
      filter_(std::make_unique<OwnerFilter3D>()),
      emptyShape_(std::make_unique<btEmptyShape>()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(ToBt(kDefaultGravity));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bullet keeps these two process-wide; only this world uses Bullet, and one engine runs at a time.
    gCalculateCombinedFrictionCallback = MixFriction;
    gCalculateCombinedRestitutionCallback = MixBounciness;
    // Comes last, so the engine sees only a fully built world.
    engine_.AddFrameSystem(*this);
}

PhysicsWorld3D::~PhysicsWorld3D() { engine_.RemoveFrameSystem(*this); }

glm::vec3 PhysicsWorld3D::gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsWorld3D::SetGravity(glm::vec3 gravity) {
    world_->setGravity(ToBt(gravity));
    for (Rigidbody* rb : rigidbodies_) rb->ApplySettings();
}

void PhysicsWorld3D::SceneLoad() { SetGravity(kDefaultGravity); }

// Takes the object's box at its present transform: call it before an object is moved away or
// removed, and again once it has arrived. Each listed Rigidbody must have its body_.
void PhysicsWorld3D::WakeAround(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    for (Rigidbody* rb : rigidbodies_) {
        btVector3 bodyMin, bodyMax;
        rb->body_->getAabb(bodyMin, bodyMax);
        if (TestAabbAgainstAabb2(min, max, bodyMin, bodyMax)) rb->body_->activate(true);
    }
}

// --- queries -----------------------------------------------------------------------------------------

RaycastHit PhysicsWorld3D::Raycast(const Ray& ray, float maxDistance) {
    // The distance test is written as a negation so that NaN is refused too.
    if (glm::length(ray.direction) < 1e-6f || !(maxDistance > 0)) {
        Log::Warn("Physics::Raycast: needs a direction and a positive distance; no hit");
        return {};
    }
    SyncTransforms();
    world_->updateAabbs();  // bodies moved by the last step
    // The cap must come before the end point is computed: the default distance is infinite, and
    // infinity times a zero direction component is NaN.
    maxDistance = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + glm::normalize(ray.direction) * maxDistance);
    ClosestSolidHit closest(from, to);
    world_->rayTest(from, to, closest);
    if (!closest.hasHit()) return {};
    const btCollisionObject* object = closest.m_collisionObject;
    Collider* collider = nullptr;
    if (object->getUserIndex() == kColliderObject) {
        collider = static_cast<Collider*>(object->getUserPointer());
    } else {
        const auto& parts = static_cast<const Rigidbody*>(object->getUserPointer())->parts_;
        if (closest.part >= 0 && static_cast<std::size_t>(closest.part) < parts.size())
            collider = parts[static_cast<std::size_t>(closest.part)];
    }
    if (!collider) return {};
    // The direction was normalised, so the fraction scales straight to metres: 0.00075 of the full
    // 10,000 is 7.5.
    return {collider, ToGlm(closest.m_hitPointWorld), glm::normalize(ToGlm(closest.m_hitNormalWorld)),
            static_cast<float>(closest.m_closestHitFraction) * maxDistance};
}

// --- bodies ------------------------------------------------------------------------------------------

void PhysicsWorld3D::AddRigidbody(Rigidbody& rb) {
    rb.world_ = this;
    const Pose3D pose = ReadPose3D(rb.transform());
    rb.compound_ = std::make_unique<btCompoundShape>();
    // There is no motion state, as poses are copied by hand, and the shared empty shape stands in
    // until RebuildBody chooses the real one.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, emptyShape_.get());
    info.m_startWorldTransform = ToBt(pose);
    rb.body_ = std::make_unique<btRigidBody>(info);
    rb.body_->setUserPointer(&rb);
    rb.body_->setUserIndex(kBodyObject);
    rb.body_->setLinearVelocity(ToBt(rb.velocity_));
    rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_));
    // Equal poses mean that game code has moved nothing and that there is nothing to interpolate.
    rb.writtenPose_ = rb.stepFrom_ = rb.stepTo_ = pose;
    rigidbodies_.push_back(&rb);
    world_->addRigidBody(rb.body_.get());
    // Colliders already in the world that belong to this body now (on its object or its children).
    for (Collider* c : colliders_)
        if (c->attached_ != &rb && FindCarrier(*c) == &rb) Attach(*c);
    // Needed even if no collider was attached: it sets the mass, flags, filter group and settings,
    // which the plain addRigidBody above did not.
    RebuildBody(rb);
    contacts_->Deliver();
}

void PhysicsWorld3D::RemoveRigidbody(Rigidbody& rb) {
    // Leaves the list first, since WakeAround goes through it and this body is on its way out.
    std::erase(rigidbodies_, &rb);
    WakeAround(*rb.body_);  // Bullet leaves what slept on it hanging in the air
    world_->removeRigidBody(rb.body_.get());
    const std::unique_ptr<btRigidBody> body = std::move(rb.body_);  // from now on no collider finds it
    // With body_ empty FindCarrier passes this body by, so each collider goes to a body further up
    // or stands alone.
    for (Collider* c : colliders_)
        if (c->attached_ == &rb) Attach(*c);
    rb.parts_.clear();
    rb.compound_.reset();
    rb.world_ = nullptr;
    rb.velocity_ = rb.angularVelocity_ = glm::vec3(0);
    contacts_->Deliver();
}

void PhysicsWorld3D::RebuildBody(Rigidbody& rb) {
    btRigidBody* body = rb.body_.get();
    // Empty while RemoveRigidbody hands the colliders over one by one; there is nothing to rebuild
    // then.
    if (!body) return;
    // Bullet files a body under its group and mask when it is added, so it is taken out for the
    // changes and put back at the end.
    world_->removeRigidBody(body);
    btCompoundShape& compound = *rb.compound_;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // The order matters: a child's index in the compound is its index in parts_, by which contacts
    // and ray hits find their collider.
    for (Collider* part : rb.parts_) compound.addChildShape(PlaceOnBody(*part), part->shape_.get());
    body->setCollisionShape(rb.parts_.empty() ? emptyShape_.get() : &compound);

    btVector3 inertia(0, 0, 0);
    if (rb.parts_.size() == 1) {
        // Exact for the one shape, moved to where it sits (parallel axes).
        const Collider& part = *rb.parts_.front();
        part.shape_->calculateLocalInertia(rb.mass_, inertia);
        // Moving the shape off the centre adds mass times squared distance: 2 kg placed 3 m up the
        // y axis add 18 about x and z and nothing about y.
        const btVector3 d = PlaceOnBody(part).getOrigin();
        inertia += rb.mass_ * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                        d.x() * d.x() + d.y() * d.y());
    } else if (!rb.parts_.empty()) {
        // Bullet takes the inertia of the box around the whole compound here, an approximation.
        compound.calculateLocalInertia(rb.mass_, inertia);
    }
    body->setMassProps(rb.isKinematic_ ? 0 : rb.mass_, rb.isKinematic_ ? btVector3(0, 0, 0) : inertia);
    // Must follow setMassProps, which marks a body of mass 0 as static; a kinematic one needs that
    // flag cleared and its own set.
    int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, and a body that stops
    // being kinematic would never sleep again.
    body->forceActivationState(rb.isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body->setDeactivationTime(0);
    body->updateInertiaTensor();
    const PhysicsMaterial material = rb.parts_.empty() ? PhysicsMaterial{} : rb.parts_.front()->material_;
    body->setFriction(material.friction);
    body->setRestitution(material.bounciness);
    world_->addRigidBody(body, rb.isKinematic_ ? kFixedGroup : kMovingGroup, rb.isKinematic_ ? kFixedMask : kMovingMask);
    // Follows addRigidBody, which writes the world's gravity into a dynamic body.
    rb.ApplySettings();
}

void PhysicsWorld3D::SyncRigidbody(Rigidbody& rb) {
    const Pose3D pose = ReadPose3D(rb.transform());
    // An exact comparison: it holds because writtenPose_ is what was read back from the transform
    // after the last write.
    if (pose != rb.writtenPose_) Teleport(rb, pose);
}

void PhysicsWorld3D::Teleport(Rigidbody& rb, const Pose3D& pose) {
    btRigidBody& body = *rb.body_;
    body.setWorldTransform(ToBt(pose));
    body.setInterpolationWorldTransform(ToBt(pose));  // a kinematic body gains no speed from the jump
    world_->updateSingleAabb(&body);
    body.activate(true);
    // Both ends of the interpolation move along, or the body would be drawn sweeping from the old
    // place to the new one.
    rb.writtenPose_ = rb.stepFrom_ = rb.stepTo_ = pose;
}

// --- colliders ---------------------------------------------------------------------------------------

bool PhysicsWorld3D::WantsShape(const Collider& c) const {
    return c.isActiveAndEnabled() && c.gameObject().activeInHierarchy();
}

// Finds the nearest body at or above the collider, passing over a Rigidbody that has no Bullet
// body at the moment.
Rigidbody* PhysicsWorld3D::FindCarrier(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
        if (rb && rb->body_) return rb;
    }
    return nullptr;
}

ColliderFrame3D PhysicsWorld3D::FrameOn(const Collider& c, const Rigidbody* carrier) const {
    const glm::vec3 scale = c.transform().lossyScale();
    if (!carrier || &carrier->transform() == &c.transform()) return {{0, 0, 0}, {1, 0, 0, 0}, scale};
    // From local values only, up to the body's object: exact however the body moves.
    glm::mat4 chain(1);
    glm::quat turn(1, 0, 0, 0);
    for (const Transform* t = &c.transform(); t && t != &carrier->transform(); t = t->parent()) {
        // Each parent goes on the left, so a point is taken from the collider's space up, level by
        // level.
        chain = LocalMatrix(*t) * chain;
        turn = t->localRotation() * turn;
    }
    // The chain stops below the body's object, whose scale Bullet does not know, so it is
    // multiplied in here: a child at local x = 1 under a body scaled by 2 sits at x = 2.
    return {glm::vec3(chain[3]) * carrier->transform().lossyScale(), turn, scale};
}

btTransform PhysicsWorld3D::PlaceOnBody(const Collider& c) const {
    const ColliderFrame3D& f = c.builtFrame_;
    // The centre is scaled, turned and then moved: a centre of (0, 1, 0) at scale (1, 3, 1) lies 3
    // above the frame's origin. Relies on builtFrame_ being up to date.
    return ToBt(Pose3D{f.position + f.rotation * (c.center_ * f.scale), f.rotation});
}

btTransform PhysicsWorld3D::PlaceInWorld(const Collider& c) const {
    // Starts from Bullet's pose for a collider with a body, since the transform may show an
    // interpolated one.
    const btTransform base = c.attached_ ? c.attached_->body_->getWorldTransform() : ToBt(ReadPose3D(c.transform()));
    return base * PlaceOnBody(c);
}

void PhysicsWorld3D::AddCollider(Collider& c) {
    c.world_ = this;
    colliders_.push_back(&c);
    Attach(c);
    contacts_->Deliver();
}

void PhysicsWorld3D::RemoveCollider(Collider& c) {
    std::erase(colliders_, &c);
    Detach(c);
    c.world_ = nullptr;
    contacts_->Deliver();
}

void PhysicsWorld3D::RebuildCollider(Collider& c) {
    Attach(c);
    contacts_->Deliver();
}

void PhysicsWorld3D::Detach(Collider& c) {
    // Comes before DestroyShape, while attached_ still names the body that the exits report.
    contacts_->Forget(c);
    DestroyShape(c);
}

// Copes with a collider in any state, even one never built, as each piece is taken down only if it
// is there.
void PhysicsWorld3D::DestroyShape(Collider& c) {
    if (c.object_) {
        WakeAround(*c.object_);  // Bullet leaves what slept on it hanging in the air
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    if (Rigidbody* carrier = std::exchange(c.attached_, nullptr)) {
        // A trigger rides on its body without being in parts_, so erasing finds nothing and the
        // body is left alone.
        if (std::erase(carrier->parts_, &c) > 0) RebuildBody(*carrier);
    }
    c.shape_.reset();  // only now: the compound held it until the rebuild
}

// Serves for the first build and for every rebuild. Exits are only queued here, so each caller has
// to see to a Deliver afterwards.
void PhysicsWorld3D::Attach(Collider& c) {
    if (!WantsShape(c)) {
        Detach(c);
        return;
    }
    if (c.isTrigger_ != c.builtTrigger_) contacts_->Forget(c);  // its pairs begin again as the other kind
    // Not Detach: the tracker keeps the pairs, so a collider rebuilt in place sends neither Exit
    // nor Enter.
    DestroyShape(c);
    c.builtTrigger_ = c.isTrigger_;
    Rigidbody* carrier = FindCarrier(c);
    // Set before RebuildBody and PlaceInWorld below, which both place the shape by it.
    c.builtFrame_ = FrameOn(c, carrier);
    c.builtPose_ = ReadPose3D(c.transform());
    c.shape_ = c.MakeShape(c.builtFrame_.scale);
    if (!c.shape_) return;
    // Set before the object is added, since OwnerFilter3D asks for it to keep a trigger apart from
    // its own body.
    c.attached_ = carrier;
    if (carrier && !c.isTrigger_) {
        // A solid part has no object_ of its own; the body's compound stands for it.
        carrier->parts_.push_back(&c);
        RebuildBody(*carrier);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    object->setUserPointer(&c);
    object->setUserIndex(kColliderObject);
    object->setFriction(c.material_.friction);
    object->setRestitution(c.material_.bounciness);
    object->setWorldTransform(PlaceInWorld(c));
    // A trigger meets every collider, static and kinematic ones too, so it is filtered as a moving one.
    const bool moving = c.isTrigger_ || (carrier && !carrier->isKinematic_);
    if (c.isTrigger_) {
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->setActivationState(DISABLE_DEACTIVATION);  // a trigger looks even at sleeping bodies
    }
    world_->addCollisionObject(object.get(), moving ? kMovingGroup : kFixedGroup, moving ? kMovingMask : kFixedMask);
    c.object_ = std::move(object);
    // Bodies asleep where the collider has appeared are woken so that they react to it.
    WakeAround(*c.object_);
}

void PhysicsWorld3D::SyncCollider(Collider& c) {
    Rigidbody* carrier = FindCarrier(c);
    // True after a new parent, a change of scale or a move relative to the body. The body's own
    // movement leaves the frame as it was.
    if (carrier != c.attached_ || FrameOn(c, carrier) != c.builtFrame_) {
        Attach(c);
        return;
    }
    // Nothing to move: a solid part goes with its body, and a collider without a shape has no
    // object.
    if (!c.object_) return;
    if (carrier) {
        c.object_->setWorldTransform(PlaceInWorld(c));  // a trigger riding on its body
        return;
    }
    const Pose3D pose = ReadPose3D(c.transform());
    if (pose == c.builtPose_) return;
    c.builtPose_ = pose;
    WakeAround(*c.object_);  // sleepers it leaves must see the contact end
    c.object_->setWorldTransform(PlaceInWorld(c));
    world_->updateSingleAabb(c.object_.get());
    // The second call, at the new place, wakes the sleepers it has arrived at.
    WakeAround(*c.object_);
}

// --- the step ----------------------------------------------------------------------------------------

void PhysicsWorld3D::SyncTransforms() {
    // Bodies go first, because a trigger riding on one is placed from the body's Bullet transform.
    for (Rigidbody* rb : rigidbodies_) SyncRigidbody(*rb);
    for (Collider* c : colliders_) SyncCollider(*c);
    // Hooks run only after both loops, since they may add or remove objects and so change the
    // lists being walked.
    contacts_->Deliver();
}

void PhysicsWorld3D::FixedStep() {
    const float dt = engine_.clock().fixedDeltaTime;
    SyncTransforms();
    // Taken after SyncTransforms, whose hooks may still change velocities, and before the solver
    // alters them.
    for (Rigidbody* rb : rigidbodies_) rb->velocityBeforeStep_ = rb->velocity();
    world_->stepSimulation(dt, 0, dt);  // no substeps: exactly one step of dt
    for (Rigidbody* rb : rigidbodies_) FinishStep(*rb);
    // The bodies' transforms are already written, so the hooks see the poses this step has led to.
    contacts_->AfterStep(*dispatcher_);
}

void PhysicsWorld3D::FinishStep(Rigidbody& rb) {
    // Done for sleeping and kinematic bodies too: their two ends become equal, and RouteInput then
    // skips them.
    rb.stepFrom_ = rb.stepTo_;
    if (rb.isKinematic_ || !rb.body_->isActive()) return;
    rb.stepTo_ = rb.BodyPose();
    WritePose3D(rb.transform(), rb.stepTo_);
    // Read back instead of copied, because the way through the transform may round; SyncRigidbody
    // would take the difference for a move by game code.
    rb.writtenPose_ = ReadPose3D(rb.transform());
}

void PhysicsWorld3D::RouteInput() {
    const Clock& clock = engine_.clock();
    // The share of a step not simulated yet: 0.005 s accumulated with steps of 0.02 s gives 0.25,
    // a quarter of the way from stepFrom_ to stepTo_.
    const float alpha = std::clamp(static_cast<float>(clock.fixedAccumulator / clock.fixedDeltaTime), 0.0f, 1.0f);
    for (Rigidbody* rb : rigidbodies_) {
        if (!rb->interpolate_ || rb->stepFrom_ == rb->stepTo_) continue;
        WritePose3D(rb->transform(), Pose3D::Lerp(rb->stepFrom_, rb->stepTo_, alpha));
        // Marks the interpolated pose as written here, so the next sync does not teleport the body
        // back to it.
        rb->writtenPose_ = ReadPose3D(rb->transform());
    }
}

}  // namespace engine
