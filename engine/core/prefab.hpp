#pragma once
// Prefab: a template ("pf..." fields) that builds a fresh copy of an object tree on demand. The builder
// receives the new root (named after the prefab, active) and adds components and children; as with a
// scene build, the new components awake once the builder has returned, so it may set their fields.
// Every copy remembers its prefab, so a scene object used as a template makes copies too.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

class Prefab : public std::enable_shared_from_this<Prefab> {
public:
    using Builder = std::function<void(GameObject& root)>;

    static std::shared_ptr<const Prefab> Make(std::string name, Builder builder);

    const std::string& name() const { return name_; }

    // A copy under `parent` (at the root of the active scene without one), at the builder's local pose.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    // A copy placed at a world position and rotation.
    GameObject& Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) const;

    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

private:
    std::string name_;
    Builder builder_;
};

using PrefabRef = std::shared_ptr<const Prefab>;

// Copies of a prefab, or of a scene object made from one (null, with a log line, for any other object).
GameObject& Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject& Instantiate(const PrefabRef& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
