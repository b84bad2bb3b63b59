#pragma once
// Collider2D: the base of the 2D shapes (CircleCollider2D, BoxCollider2D, PolygonCollider2D,
// EdgeCollider2D).
//
// - A collider is in the physics world while it is enabled and its object is active in the hierarchy.
//   Leaving (disabled, deactivated, destroyed) removes its shapes at once, and every object it was
//   touching that is still active gets its exit message then.
// - It rides on the nearest Rigidbody2D that is in the world, on its own object or up its parents; the
//   shape keeps its place relative to that body. Without one it is a static body of its own, which
//   follows its transform whenever game code moves it (the pose is compared before every step).
// - Sizes and the offset are in the object's local units, scaled by the transform's world scale; a
//   circle's radius scales by the larger of |scale.x| and |scale.y|.
// - A trigger meets every other collider, whatever bodies the two have: static, kinematic, dynamic, or
//   none (a collider moved by its transform). Solid pairs need a dynamic body on at least one side: two
//   static or kinematic solid colliders pass through each other unheard (as Box2D decides). Layers set
//   apart with Physics2D::IgnoreLayerCollision never touch either.
// - Messages (see ContactTracker2D): OnTriggerEnter2D once, OnTriggerStay2D every later step while
//   inside, OnTriggerExit2D once; OnCollisionEnter2D and OnCollisionExit2D with a Collision2D.
// - Changing a setting rebuilds the shape; contacts that go on across the rebuild send no exit and no
//   new enter, except that turning into a trigger or out of one ends every contact (exit) and lets
//   them begin again as the other kind. Settings that make no shape (a radius of 0, fewer than 3
//   polygon points) are logged and leave the collider without a shape.
#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/physics2d/physics_material_2d.hpp"
#include "engine/physics2d/pose_2d.hpp"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Where a collider sits on the body that carries it: collider-local points (offset included) become
// body-local ones by scaling, then turning, then moving.
struct ColliderFrame2D {
    glm::vec2 position{0, 0};
    float angle = 0;  // degrees
    glm::vec2 scale{1, 1};

    friend bool operator==(const ColliderFrame2D&, const ColliderFrame2D&) = default;
    glm::vec2 ToBody(glm::vec2 local) const;
    float RadiusScale() const;
};

class Collider2D : public Component {
public:
    glm::vec2 offset() const { return offset_; }
    void SetOffset(glm::vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);

    // The body this collider moves with; null while it is static on its own.
    Rigidbody2D* attachedRigidbody() const { return attached_; }

protected:
    using ShapeSink = std::function<void(const b2Shape&)>;

    // Hands the collider's shapes, in the coordinates of the body that carries it, to `add`.
    virtual void MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const = 0;
    // For the subclasses' setters: the shape must be made again.
    void ShapeChanged();
    // Logs why the current settings make no shape.
    void ReportNoShape(std::string_view kind, std::string_view why) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    glm::vec2 offset_{0, 0};
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;

    // Kept by the physics world.
    PhysicsWorld2D* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    ColliderFrame2D builtFrame_;
    Pose2D builtPose_;  // where the own body was put
    int builtLayer_ = 0;
    bool builtTrigger_ = false;
};

}  // namespace engine
