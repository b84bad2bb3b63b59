/*
 * Builds object trees from a stored builder function in the active scene of the current engine,
 * which must therefore exist. The free functions forward to the prefab's own methods.
 */
#include "engine/core/prefab.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

std::shared_ptr<const Prefab> Prefab::Make(std::string name, Builder builder) {
    return std::make_shared<Prefab>(std::move(name), std::move(builder));
}

GameObject& Prefab::Instantiate(Transform* parent) const {
    Engine& engine = Engine::Current();
    Engine::BuildScope scope(engine);
    GameObject& root = engine.activeScene().CreateObject(name_, parent);
    // Needs the prefab to be owned by a shared_ptr, as one from Make is; the copy then keeps its
    // prefab alive.
    root.prefab_ = shared_from_this();
    builder_(root);
    return root;
}

GameObject& Prefab::Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent) const {
    Engine& engine = Engine::Current();
    // Opened before the nested call, so that a build scope is still open while the pose is set,
    // after the builder has run.
    Engine::BuildScope scope(engine);
    GameObject& root = Instantiate(parent);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

GameObject& Instantiate(const PrefabRef& prefab, Transform* parent) { return prefab->Instantiate(parent); }

GameObject& Instantiate(const PrefabRef& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return prefab->Instantiate(position, rotation, parent);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // Without a prefab there is no builder to run again, so the caller gets null and must check
    // for it.
    if (!original.prefab()) {
        Log::Error("Instantiate: '", original.name(), "' was not made from a prefab");
        return nullptr;
    }
    return &original.prefab()->Instantiate(parent);
}

}  // namespace engine
