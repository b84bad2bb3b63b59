#pragma once
// Collider: the base of the 3D shapes (BoxCollider, SphereCollider, CylinderCollider).
//
// - A collider is in the physics world while it is enabled and its object is active in the hierarchy.
//   Leaving (disabled, deactivated, destroyed) removes it at once, and every object it was touching
//   that is still active gets its exit message then.
// - A solid collider is part of the nearest Rigidbody in the world, on its own object or up its
//   parents, keeping its place relative to that body. Without one it is static and follows its
//   transform whenever game code moves it (the pose is compared before every step and query).
// - A trigger is a volume of its own that follows its body (or its transform); it reports overlaps and
//   pushes nothing. A trigger never meets the body it belongs to.
// - Sizes and the centre offset are in the object's local units, scaled by the transform's world scale.
// - A trigger meets every other collider, whatever bodies the two have (static, kinematic, dynamic or
//   none), as in 2D. Solid contacts need a dynamic body on at least one side: static and kinematic
//   solid colliders pass through each other unheard. Solid colliders count as touching from 1 cm
//   apart, so resting contacts stay steady; triggers when they truly overlap.
// - Messages (see ContactTracker3D): OnTriggerEnter and OnTriggerExit once each; OnCollisionEnter and
//   OnCollisionExit with a Collision.
// - Changing a setting rebuilds the shape; contacts that go on across the rebuild send no exit and no
//   new enter, except that turning into a trigger or out of one ends every contact (exit) and lets
//   them begin again as the other kind. Settings that make no shape (a size of 0) are logged and leave
//   the collider without one.
#include <memory>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/physics3d/physics_material.hpp"
#include "engine/physics3d/pose_3d.hpp"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld3D;
class Rigidbody;

// Where a collider sits on the body that carries it (identity for a collider on the body's own
// object), and the world scale its shape is made at.
struct ColliderFrame3D {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};

    friend bool operator==(const ColliderFrame3D&, const ColliderFrame3D&) = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);

    // The body this collider belongs to; null while it is static on its own.
    Rigidbody* attachedRigidbody() const { return attached_; }

protected:
    Collider();  // out of line: the Bullet members are complete only there

    // The shape at the given world scale, centred on its own origin; null (and logged) when the
    // settings make none.
    virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const = 0;
    // For the subclasses' setters: the shape must be made again.
    void ShapeChanged();
    void ReportNoShape(std::string_view kind, std::string_view why) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;

    glm::vec3 center_{0, 0, 0};
    bool isTrigger_ = false;
    PhysicsMaterial material_;

    // Kept by the physics world.
    PhysicsWorld3D* world_ = nullptr;
    Rigidbody* attached_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // a static collider's or a trigger's own object
    ColliderFrame3D builtFrame_;
    Pose3D builtPose_;  // where the own object was put
    bool builtTrigger_ = false;
};

}  // namespace engine
