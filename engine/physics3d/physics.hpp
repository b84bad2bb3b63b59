#pragma once
// Physics: the 3D physics settings and queries of the running engine, as game code calls them.
//
// - gravity is (0, -9.81, 0) m/s² until set; setting it wakes every body. It belongs to the scene:
//   every scene load puts it back before the new scene's builder runs, so a scene sets the gravity it
//   needs (in its builder or an Awake) and never has to give it back.
// - Raycast answers the nearest solid collider along the ray within maxDistance (capped at 10,000 m),
//   with the point, the surface normal and the distance; triggers are never hit, so a trigger volume
//   does not hide what is inside it from a camera pick. Transforms moved since the last step are
//   brought into the world first.
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/ray.hpp"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody* rigidbody() const;
    Transform& transform() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);

    static RaycastHit Raycast(const Ray& ray, float maxDistance = kInfinity);
};

}  // namespace engine
