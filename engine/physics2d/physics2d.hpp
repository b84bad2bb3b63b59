#pragma once
// Physics2D: the 2D physics settings and queries of the running engine, as game code calls them.
//
// - gravity is (0, -9.81) units/s² until set; setting it wakes every body.
// - Layers are GameObject::layer() (0 to 31); every pair collides until IgnoreLayerCollision sets it
//   apart, triggers included. The matrix belongs to the engine and lasts across scene loads.
// - Raycast answers the nearest collider that the segment from `origin` along `direction` (any length;
//   it is normalized) over `distance` crosses, with the point, the surface normal and the distance. It
//   skips triggers unless SetQueriesHitTriggers(true), and colliders whose layer is not in
//   `layerMask`. A ray that starts inside a shape does not hit that shape. Distances are capped at
//   10,000 units. Transforms moved since the last step are brought into the world first, so a query
//   right after placing objects sees them where they are.
#include <limits>

#include <glm/glm.hpp>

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
};

}  // namespace engine
