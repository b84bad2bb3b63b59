#pragma once
// Physics2D: the 2D physics settings and queries of the running engine, as game code calls them.
//
// - The settings belong to the scene: every scene load puts them back to their defaults before the
//   new scene's builder runs, so a scene sets what it needs (in its builder or an Awake) and never has
//   to give anything back. Objects that survive the load see the defaults too.
// - gravity is (0, -9.81) units/s² until set; setting it wakes every body.
// - Layers are GameObject::layer() (0 to 31); every pair collides until IgnoreLayerCollision sets it
//   apart, triggers included.
// - Raycast answers the nearest collider that the segment from `origin` along `direction` (any length;
//   it is normalized) over `distance` crosses, with the point, the surface normal and the distance. It
//   skips triggers unless SetQueriesHitTriggers(true) (false by default), and colliders whose layer is not in
//   `layerMask`. A ray that starts inside a shape does not hit that shape. Distances are capped at
//   10,000 units. Transforms moved since the last step are brought into the world first, so a query
//   right after placing objects sees them where they are.
// - OverlapCircleAll answers every collider whose shape comes within `radius` of `center` (a shape
//   that contains the centre is at 0), nearest first; where several contain the centre, the one whose
//   shapes' middle (the centre of their bounding box) is nearest comes first. OverlapCircle answers
//   only that first one, OverlapPoint the same for a radius of 0: the collider under a point. Box and
//   polygon outlines count 0.01 units thick, as Box2D makes them; an edge is only hit within the
//   radius. They skip triggers and layers as Raycast does; a negative radius is logged and finds
//   nothing.
// - GetRayIntersection picks from the camera: the 2D world lies in the plane z = 0, and the main camera
//   is orthographic, so its ray through a screen point has no direction within that plane for Raycast
//   to follow. It meets the plane where the ray crosses it (within `distance` along the ray) and
//   answers the collider under that point as OverlapPoint does, with the point, a normal of (0, 0) and
//   the distance along the ray. A ray that runs along the plane or points away from it hits nothing.
//     auto hit = Physics2D::GetRayIntersection(Camera::main()->ScreenPointToRay(touch.position));
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ray.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0, 0};
    glm::vec2 normal{0, 0};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform& transform() const;
};

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static glm::vec2 gravity();
    static void SetGravity(glm::vec2 gravity);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                int layerMask = kAllLayers);

    static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(glm::vec2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int layerMask = kAllLayers);
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity, int layerMask = kAllLayers);
};

}  // namespace engine
