/*
 * Keeps a Box2D world in line with the engine's objects and runs its fixed step. A rigidbody owns
 * a Box2D body; a collider puts its fixtures on the nearest such body at or above its object, or
 * on a static body of its own. Each step brings moved transforms in, adds the trigger pairs Box2D
 * leaves out, steps, writes poses back and then lets the tracker finish. The built and written
 * values on each component record what was last exchanged, so a difference means that something
 * changed outside the step. Queries sync in the same way before they look.
 */
#include "engine/physics2d/physics_world_2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/b2_distance.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/box2d_bridge.hpp"
#include "engine/physics2d/contact_tracker_2d.hpp"
#include "engine/physics2d/non_dynamic_triggers_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"

namespace engine {

// Takes the place of Box2D's own category and mask bits. The layers are read from the objects at
// each call, so a layer change needs only a Refilter and no new fixtures.
class LayerFilter2D final : public b2ContactFilter {
public:
    explicit LayerFilter2D(const PhysicsWorld2D& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.LayersCollide(ColliderOf(a)->gameObject().layer(), ColliderOf(b)->gameObject().layer());
    }

private:
    const PhysicsWorld2D& world_;
};

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMaxRayDistance = 10000;
constexpr int kLayerCount = 32;
constexpr glm::vec2 kDefaultGravity{0, -9.81f};

// Guards both the index into layerMasks_ and the shifts by a layer number, which are undefined for
// negative or too large values.
bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// Scale is applied first, then the turn, then the move, so a child's position is not affected by
// its own scale.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1), t.localScale());
}

// Works on bounding boxes only, so it may wake a body that does not quite touch. That costs
// little, while a missed sleeper would keep an outdated contact.
class WakeBodies final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
        return true;
    }
};

// Whether a query that skips triggers unless asked and looks at the layers in `layerMask` sees it.
bool QuerySees(b2Fixture& fixture, bool hitTriggers, int layerMask) {
    if (fixture.IsSensor() && !hitTriggers) return false;
    const int layer = ColliderOf(&fixture)->gameObject().layer();
    // A layer outside 0 to 31 has no bit and is seen with any mask. Otherwise a mask of 1 << 8
    // sees layer 8 and not layer 9.
    return !ValidLayer(layer) || (layerMask & (1 << layer)) != 0;
}

// Box2D reports fixtures along a ray in no fixed order. Returning the fraction shortens the ray to
// that hit, so whatever is accepted later is nearer and the last one stored is the nearest.
class ClosestHit final : public b2RayCastCallback {
public:
    ClosestHit(bool hitTriggers, int layerMask) : hitTriggers_(hitTriggers), layerMask_(layerMask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!QuerySees(*fixture, hitTriggers_, layerMask_)) return -1;  // -1: ignore this one, go on
        hit = {ColliderOf(fixture), ToGlm(point), ToGlm(normal), fraction};
        return fraction;  // only nearer hits from now on
    }

    RaycastHit2D hit;

private:
    bool hitTriggers_;
    int layerMask_;
};

// How far the point is from the fixture's shape (0 inside it), Box2D's skin on polygons included.
float GapTo(const b2Fixture& fixture, b2Vec2 point) {
    b2CircleShape dot;
    dot.m_radius = 0;
    dot.m_p = point;
    b2DistanceInput input;
    input.proxyA.Set(&dot, 0);
    input.transformA.SetIdentity();
    input.transformB = fixture.GetBody()->GetTransform();
    // Counts the shapes' radii: without it a circle would be measured from its centre and a
    // polygon without its skin.
    input.useRadii = true;
    float gap = std::numeric_limits<float>::max();
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
        input.proxyB.Set(fixture.GetShape(), child);
        b2SimplexCache cache;
        // An empty cache makes b2Distance start afresh. The cache is an input too, so it must not
        // be left without a value.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        gap = std::min(gap, output.distance);
    }
    return gap;
}

// The colliders within `radius` of a point, each with its nearest gap and the box around its shapes.
class NearbyColliders final : public b2QueryCallback {
public:
    NearbyColliders(b2Vec2 center, float radius, bool hitTriggers, int layerMask)
        : center_(center), radius_(radius), hitTriggers_(hitTriggers), layerMask_(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (!QuerySees(*fixture, hitTriggers_, layerMask_)) return true;
        const float gap = GapTo(*fixture, center_);
        // A gap equal to the radius still counts, which is what lets a radius of 0 find the shapes
        // that contain the point.
        if (gap > radius_) return true;
        b2AABB bounds;
        // Starts from child 0 because a fresh b2AABB holds no defined values to combine with.
        fixture->GetShape()->ComputeAABB(&bounds, fixture->GetBody()->GetTransform(), 0);
        for (int child = 1; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB more;
            fixture->GetShape()->ComputeAABB(&more, fixture->GetBody()->GetTransform(), child);
            bounds.Combine(more);
        }
        Collider2D* collider = ColliderOf(fixture);
        // A collider can own several fixtures, for example one per edge segment. They are merged
        // into one entry with the smallest gap and a box around those found, so the answer names
        // each collider once.
        const auto known =
            std::find_if(found_.begin(), found_.end(), [&](const Found& f) { return f.collider == collider; });
        if (known == found_.end()) {
            found_.push_back({collider, gap, bounds});
        } else {
            known->gap = std::min(known->gap, gap);
            known->bounds.Combine(bounds);
        }
        return true;
    }

    // Nearest shape first; where two are as near (the point inside both), the one whose middle is nearer.
    std::vector<Collider2D*> Nearest() {
        const auto middleDistance = [&](const Found& f) { return b2DistanceSquared(f.bounds.GetCenter(), center_); };
        // A point inside both a wide floor and a small crate has a gap of 0 to each, so the box
        // centres decide. Squared distances are enough for comparing, and full ties keep the order
        // of the query.
        std::stable_sort(found_.begin(), found_.end(), [&](const Found& a, const Found& b) {
            if (a.gap != b.gap) return a.gap < b.gap;
            return middleDistance(a) < middleDistance(b);
        });
        std::vector<Collider2D*> colliders;
        for (const Found& f : found_) colliders.push_back(f.collider);
        return colliders;
    }

private:
    struct Found {
        Collider2D* collider;
        float gap;
        b2AABB bounds;
    };

    std::vector<Found> found_;
    b2Vec2 center_;
    float radius_;
    bool hitTriggers_;
    int layerMask_;
};

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactTracker2D>()),
      filter_(std::make_unique<LayerFilter2D>(*this)),
      world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    // All bits set: each layer collides with every other until a pair is set apart.
    layerMasks_.fill(~std::uint32_t{0});
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(filter_.get());
    // A default body is static and has no fixtures, so it collides with nothing. It is the fixed
    // end that the axis joints hold on to.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    engine_.AddFrameSystem(*this);
}

// Takes the world off the engine's list, so that the engine does not call into a destroyed object.
PhysicsWorld2D::~PhysicsWorld2D() { engine_.RemoveFrameSystem(*this); }

// --- settings ----------------------------------------------------------------------------------------

glm::vec2 PhysicsWorld2D::gravity() const { return ToGlm(world_->GetGravity()); }

// Box2D leaves sleeping bodies out of the step, so without the wake they would hang where they are
// under the new gravity.
void PhysicsWorld2D::SetGravity(glm::vec2 gravity) {
    world_->SetGravity(ToB2(gravity));
    WakeAll();
}

bool PhysicsWorld2D::LayersCollide(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    // Row layerA, bit layerB. IgnoreLayerCollision writes both rows, so the order of the arguments
    // makes no difference.
    return (layerMasks_[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Warn("IgnoreLayerCollision: layers are 0 to 31, not ", layerA, " and ", layerB, "; ignored");
        return;
    }
    // Ignoring layers 8 and 9 clears bit 9 in row 8 and bit 8 in row 9. For a layer paired with
    // itself both writes hit the same bit, which does no harm.
    const auto set = [&](int row, int column) {
        std::uint32_t& mask = layerMasks_[static_cast<std::size_t>(row)];
        mask = ignore ? mask & ~(1u << column) : mask | (1u << column);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    Refilter();
}

// Needs no WakeAll of its own for the new gravity, because Refilter ends with one.
void PhysicsWorld2D::SceneLoad() {
    world_->SetGravity(ToB2(kDefaultGravity));
    queriesHitTriggers = false;
    layerMasks_.fill(~std::uint32_t{0});
    Refilter();  // for what survives the load
}

void PhysicsWorld2D::Refilter() {
    // Existing contacts are checked again at the next step; sleeping bodies must wake to find new ones.
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    WakeAll();
}

void PhysicsWorld2D::WakeAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

// Static bodies do not sleep or wake, so for them the neighbours are woken instead. A contact is
// updated as long as one awake, non-static body takes part.
void PhysicsWorld2D::WakeTouching(b2Body& body) {
    if (body.GetType() == b2_staticBody)
        WakeAround(body);
    else
        body.SetAwake(true);
}

// Looks around the place where the body stands now. Anyone moving a body has to call it before and
// after the move to reach both the old and the new neighbours.
void PhysicsWorld2D::WakeAround(b2Body& body) {
    WakeBodies wake;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&wake, f->GetAABB(i));
}

// --- queries -----------------------------------------------------------------------------------------

RaycastHit2D PhysicsWorld2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
    // Written as !(distance > 0) so that NaN is refused as well, which distance <= 0 would let
    // through.
    if (glm::length(direction) < 1e-6f || !(distance > 0)) {
        Log::Warn("Physics2D::Raycast: needs a direction and a positive distance (got (", direction.x, ", ",
                  direction.y, ") over ", distance, "); no hit");
        return {};
    }
    SyncTransforms();
    // The default distance is infinity, which would give an end point that is not finite. From (0,
    // 0) along (0, 2) the segment now ends at (0, 10000).
    distance = std::min(distance, kMaxRayDistance);
    const glm::vec2 end = origin + glm::normalize(direction) * distance;
    ClosestHit closest(queriesHitTriggers, layerMask);
    world_->RayCast(&closest, ToB2(origin), ToB2(end));
    RaycastHit2D hit = closest.hit;
    hit.distance *= distance;  // the callback stored the fraction of the segment
    return hit;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(glm::vec2 center, float radius, int layerMask) {
    if (!(radius >= 0)) {
        Log::Warn("Physics2D::OverlapCircle: needs a radius of 0 or more (got ", radius, "); nothing found");
        return {};
    }
    SyncTransforms();
    NearbyColliders nearby(ToB2(center), radius, queriesHitTriggers, layerMask);
    // The box only preselects. With a radius of 1, something at (0.9, 0.9) from the centre lies in
    // the box but about 1.27 away, and NearbyColliders drops it by its gap.
    b2AABB area;
    area.lowerBound = ToB2(center - glm::vec2(radius));
    area.upperBound = ToB2(center + glm::vec2(radius));
    world_->QueryAABB(&nearby, area);
    return nearby.Nearest();
}

RaycastHit2D PhysicsWorld2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    if (glm::length(ray.direction) < 1e-6f || !(distance > 0)) {
        Log::Warn("Physics2D::GetRayIntersection: needs a direction and a positive distance; no hit");
        return {};
    }
    const glm::vec3 direction = glm::normalize(ray.direction);
    if (std::abs(direction.z) < 1e-6f) return {};  // along the plane: it never crosses it
    // Solves origin.z + direction.z * along = 0. From z = -10 straight towards +z this gives 10; a
    // negative result means that the plane lies behind the ray.
    const float along = -ray.origin.z / direction.z;
    if (along < 0 || along > distance) return {};
    const glm::vec2 point(ray.origin + direction * along);
    const std::vector<Collider2D*> found = OverlapCircleAll(point, 0, layerMask);
    if (found.empty()) return {};
    return {found.front(), point, {0, 0}, along};
}

// --- bodies ------------------------------------------------------------------------------------------

void PhysicsWorld2D::AddRigidbody(Rigidbody2D& rb) {
    rb.world_ = this;
    const Pose2D pose = ReadPose2D(rb.transform());
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = ToB2(pose.position);
    // The engine's angles are in degrees and Box2D's in radians, here and wherever a pose crosses
    // over.
    def.angle = glm::radians(pose.angle);
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = glm::radians(rb.angularVelocity_);
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = rb.bullet_;
    rb.body_ = world_->CreateBody(&def);
    // All three start equal, so the first sync sees no move and RouteInput has nothing to blend.
    rb.writtenPose_ = rb.stepFrom_ = rb.stepTo_ = pose;
    rigidbodies_.push_back(&rb);
    // Colliders already in the world that belong on this body now (on its object or its children).
    for (Collider2D* c : colliders_)
        if (c->attached_ != &rb && FindCarrier(*c) == &rb) Attach(*c);
    // Attach applies the mass only when a collider moves over; this covers a body that gets none.
    rb.ApplyMass();
    RebuildAxisJoint(rb);
    contacts_->Deliver();
}

void PhysicsWorld2D::RemoveRigidbody(Rigidbody2D& rb) {
    std::erase(rigidbodies_, &rb);
    b2Body* body = std::exchange(rb.body_, nullptr);  // from now on no collider finds it
    // The colliders must leave before DestroyBody, which would destroy their fixtures and leave
    // dangling pointers in fixtures_. Each lands on the next body further up or on a static one of
    // its own.
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb) Attach(*c);
    // Goes before the body, because Box2D destroys a body's joints along with it and axisJoint_
    // would then point at freed memory.
    if (rb.axisJoint_) world_->DestroyJoint(std::exchange(rb.axisJoint_, nullptr));
    world_->DestroyBody(body);
    rb.world_ = nullptr;
    rb.velocity_ = {0, 0};
    rb.angularVelocity_ = 0;
    rb.moveTarget_.reset();
    contacts_->Deliver();
}

void PhysicsWorld2D::SyncRigidbody(Rigidbody2D& rb) {
    const Pose2D pose = ReadPose2D(rb.transform());
    // writtenPose_ is the transform as the world last left it or took it over, so a difference
    // means that it was moved from outside.
    if (pose != rb.writtenPose_) Teleport(rb, pose);
}

void PhysicsWorld2D::Teleport(Rigidbody2D& rb, const Pose2D& pose) {
    WakeTouching(*rb.body_);  // a static body's sleeping neighbours must see the contact end
    rb.body_->SetTransform(ToB2(pose.position), glm::radians(pose.angle));
    // Setting both ends of the step to the target keeps interpolation from sweeping the object
    // across the jump.
    rb.writtenPose_ = rb.stepFrom_ = rb.stepTo_ = pose;
    WakeTouching(*rb.body_);
    // The old joint would pull the body back to where it was frozen, so it is made again at the
    // new place.
    RebuildAxisJoint(rb);
}

void PhysicsWorld2D::RebuildAxisJoint(Rigidbody2D& rb) {
    if (rb.axisJoint_) world_->DestroyJoint(std::exchange(rb.axisJoint_, nullptr));
    if (!rb.body_) return;
    const b2Vec2 at = rb.body_->GetPosition();
    rb.frozenAt_ = ToGlm(at);
    // A joint cannot push a static or kinematic body, so only dynamic ones get one. Frozen
    // rotation is not handled here but by the body's fixedRotation.
    if (rb.bodyType_ != RigidbodyType2D::Dynamic) return;
    const bool holdX = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool holdY = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (holdX && holdY) {
        b2RevoluteJointDef pin;  // the point stays, the body may still turn
        pin.Initialize(ground_, rb.body_, at);
        rb.axisJoint_ = world_->CreateJoint(&pin);
    } else if (holdX || holdY) {
        b2WheelJointDef rail;  // a line along the free axis; no spring, the body may still turn
        // With x held the rail runs along (0, 1), so the body can slide only in y; with y held it
        // is the other way round.
        rail.Initialize(ground_, rb.body_, at, holdX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        rb.axisJoint_ = world_->CreateJoint(&rail);
    }
}

// --- colliders ---------------------------------------------------------------------------------------

bool PhysicsWorld2D::WantsShapes(const Collider2D& c) const {
    return c.isActiveAndEnabled() && c.gameObject().activeInHierarchy();
}

// Starts at the collider's own object and climbs, so the nearest body wins. Components without a
// live body are passed over, which RemoveRigidbody relies on when it clears body_ before moving
// the colliders.
Rigidbody2D* PhysicsWorld2D::FindCarrier(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->body_) return rb;
    }
    return nullptr;
}

// Gives the collider's place, turn and scale relative to the body that carries it. SyncCollider
// compares the result with builtFrame_, so noise from world coordinates would cause needless
// rebuilds.
ColliderFrame2D PhysicsWorld2D::FrameOn(const Collider2D& c, const Rigidbody2D* carrier) const {
    const glm::vec2 scale(c.transform().lossyScale());
    // The body stands at the collider's own pose in both cases, so only the scale remains.
    if (!carrier || &carrier->transform() == &c.transform()) return {{0, 0}, 0, scale};
    // From local values only, up to the body's object: exact however the body moves.
    glm::mat4 chain(1);
    glm::quat turn(1, 0, 0, 0);
    for (const Transform* t = &c.transform(); t && t != &carrier->transform(); t = t->parent()) {
        // The walk goes upwards, so each parent is multiplied on the left, outside what has been
        // gathered below it.
        chain = LocalMatrix(*t) * chain;
        turn = t->localRotation() * turn;
    }
    // The chain stops below the carrier, so the carrier's scale is still missing: a child at local
    // x = 2 under a body scaled by 3 sits 6 units from it.
    const glm::vec3 at = glm::vec3(chain[3]) * carrier->transform().lossyScale();
    return {{at.x, at.y}, Transform::QuatToEuler(turn).z, scale};
}

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    c.world_ = this;
    colliders_.push_back(&c);
    Attach(c);
    contacts_->Deliver();
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    std::erase(colliders_, &c);
    Detach(c);
    c.world_ = nullptr;
    contacts_->Deliver();
}

void PhysicsWorld2D::RebuildCollider(Collider2D& c) {
    Attach(c);
    contacts_->Deliver();
}

// Forget comes first, since destroying a fixture makes Box2D report the end of its touching
// contacts to the listener. A plain rebuild in Attach calls DestroyShapes without it.
void PhysicsWorld2D::Detach(Collider2D& c) {
    contacts_->Forget(c);
    DestroyShapes(c);
}

void PhysicsWorld2D::DestroyShapes(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.ownBody_) world_->DestroyBody(std::exchange(c.ownBody_, nullptr));
    // The link is cleared and the fixtures are gone before the mass is worked out again, so the
    // carrier no longer counts this collider. A second call finds nothing left to do.
    if (Rigidbody2D* carrier = std::exchange(c.attached_, nullptr)) carrier->ApplyMass();
}

// Builds the fixtures from scratch, whether the collider is new, changed or moving to another
// body, and records in the built values what they were made from. A collider that wants no shapes
// ends up detached but stays in colliders_, so a later call can bring it back.
void PhysicsWorld2D::Attach(Collider2D& c) {
    if (!WantsShapes(c)) {
        Detach(c);
        return;
    }
    if (c.isTrigger_ != c.builtTrigger_) contacts_->Forget(c);  // its pairs begin again as the other kind
    DestroyShapes(c);
    Rigidbody2D* carrier = FindCarrier(c);
    c.attached_ = carrier;
    c.builtTrigger_ = c.isTrigger_;
    c.builtFrame_ = FrameOn(c, carrier);
    c.builtLayer_ = c.gameObject().layer();
    b2Body* body = carrier ? carrier->body_ : nullptr;
    if (!body) {
        c.builtPose_ = ReadPose2D(c.transform());
        b2BodyDef def;
        def.position = ToB2(c.builtPose_.position);
        def.angle = glm::radians(c.builtPose_.angle);
        // The definition's type is left at its default, static, which is why a collider without a
        // Rigidbody2D behaves as one.
        body = c.ownBody_ = world_->CreateBody(&def);
    }
    b2FixtureDef def;
    def.friction = c.material_.friction;
    def.restitution = c.material_.bounciness;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = UserDataFor(c);
    // CreateFixture clones the shape, so MakeShapes may hand over a local variable. The same
    // definition serves for all of the collider's shapes.
    c.MakeShapes(c.builtFrame_, [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(body->CreateFixture(&def));
    });
    if (carrier) carrier->ApplyMass();
    WakeTouching(*body);  // new shapes must meet sleeping neighbours too
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    Rigidbody2D* carrier = FindCarrier(c);
    // A child moved against its body, a new scale or another carrier changes the geometry on the
    // body, which needs new fixtures. Attach also takes over the pose and the layer, hence the
    // return.
    if (carrier != c.attached_ || FrameOn(c, carrier) != c.builtFrame_) {
        Attach(c);
        return;
    }
    if (c.ownBody_) {
        const Pose2D pose = ReadPose2D(c.transform());
        if (pose != c.builtPose_) {
            // A collider on its own body only moves it, which keeps the fixtures and with them the
            // contacts that still hold.
            c.builtPose_ = pose;
            WakeAround(*c.ownBody_);  // sleepers it leaves must see the contact end
            c.ownBody_->SetTransform(ToB2(pose.position), glm::radians(pose.angle));
            WakeAround(*c.ownBody_);
        }
    }
    if (c.gameObject().layer() != c.builtLayer_) {
        c.builtLayer_ = c.gameObject().layer();
        for (b2Fixture* f : c.fixtures_) f->Refilter();
        WakeTouching(carrier ? *carrier->body_ : *c.ownBody_);
    }
}

// --- the step ----------------------------------------------------------------------------------------

void PhysicsWorld2D::SyncTransforms() {
    for (Rigidbody2D* rb : rigidbodies_) SyncRigidbody(*rb);
    for (Collider2D* c : colliders_) SyncCollider(*c);
    contacts_->Deliver();
}

void PhysicsWorld2D::FixedStep() {
    const float dt = engine_.clock().fixedDeltaTime;
    SyncTransforms();
    // Runs after the sync, so the overlaps are those of the positions the step is about to use.
    FindNonDynamicTriggerOverlaps(*world_, *filter_, *contacts_);
    for (Rigidbody2D* rb : rigidbodies_) {
        if (!rb->moveTarget_) continue;
        // A move target is reached by speed, so that the body pushes what is in its way: from x =
        // 1 to 1.5 in 0.02 s means 25 units/s. The earlier velocity is kept for FinishStep to put
        // back, or the body would fly on.
        rb->velocityBeforeMove_ = ToGlm(rb->body_->GetLinearVelocity());
        rb->body_->SetLinearVelocity(ToB2((*rb->moveTarget_ - ToGlm(rb->body_->GetPosition())) / dt));
        rb->body_->SetAwake(true);
    }
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : rigidbodies_) FinishStep(*rb);
    // Comes after every FinishStep, so the transforms already hold the new poses.
    contacts_->AfterStep();
}

void PhysicsWorld2D::FinishStep(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    if (rb.moveTarget_) {
        body.SetLinearVelocity(ToB2(rb.velocityBeforeMove_));
        rb.moveTarget_.reset();
    }
    if (rb.axisJoint_) {
        // The joint answers pushes; this removes what drift the solver leaves.
        b2Vec2 at = body.GetPosition();
        b2Vec2 velocity = body.GetLinearVelocity();
        if (HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionX)) at.x = rb.frozenAt_.x, velocity.x = 0;
        if (HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionY)) at.y = rb.frozenAt_.y, velocity.y = 0;
        // SetTransform also updates the broad phase, so it is left out when the solver has kept
        // the body exactly in place.
        if (at != body.GetPosition()) body.SetTransform(at, body.GetAngle());
        body.SetLinearVelocity(velocity);
    }
    // Stands before the check for sleep on purpose: a body that has come to rest gets equal ends,
    // and RouteInput then leaves it alone.
    rb.stepFrom_ = rb.stepTo_;
    if (!body.IsAwake()) return;
    rb.stepTo_ = rb.BodyPose();
    WritePose2D(rb.transform(), rb.stepTo_);
    // Read back rather than copied from stepTo_, because the trip through the transform can round
    // the values. The next sync would take that difference for a move and teleport the body.
    rb.writtenPose_ = ReadPose2D(rb.transform());
}

void PhysicsWorld2D::RouteInput() {
    const Clock& clock = engine_.clock();
    // The share of a step that has built up since the last one: 0.005 s of 0.02 s gives 0.25, a
    // quarter of the way from stepFrom_ to stepTo_. The clamp keeps it from running past either
    // pose.
    const float alpha = std::clamp(static_cast<float>(clock.fixedAccumulator / clock.fixedDeltaTime), 0.0f, 1.0f);
    for (Rigidbody2D* rb : rigidbodies_) {
        if (!rb->interpolate_ || rb->stepFrom_ == rb->stepTo_) continue;
        WritePose2D(rb->transform(), Pose2D::Lerp(rb->stepFrom_, rb->stepTo_, alpha));
        // Marks the blended pose as the world's own. Otherwise the next sync would move the body
        // back to it.
        rb->writtenPose_ = ReadPose2D(rb->transform());
    }
}

}  // namespace engine
