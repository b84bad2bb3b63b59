/*
 * Connects GameObject to the running engine: activity changes, scene membership after reparenting,
 * and lookups by name or tag. Changes of activity meet in HierarchyActivityChanged, which calls
 * the engine only if the effective state differs.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::Attach(Component& component) { Engine::Current().ComponentAttached(component); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed_) return;
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = value;
    HierarchyActivityChanged(wasActive);
}

void GameObject::HierarchyActivityChanged(bool wasActive) {
    const Transform* parent = transform_.parent();
    // Looking one level up is enough, because Activate sets a parent's flag before it visits the
    // children.
    const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (nowActive != wasActive) Engine::Current().Activate(*this, nowActive);
}

void GameObject::ParentChanged(bool wasActive) {
    Scene& rootScene = transform_.root().gameObject().scene();
    // The scene changes before the activity, so hooks run by the activation already see the object
    // in its new scene.
    if (&rootScene != scene_) Engine::Current().MoveToScene(*this, rootScene);
    HierarchyActivityChanged(wasActive);
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().activeScene().CreateObject(std::move(name), parent);
}

namespace {
// Returns the first living object that matches, trying the active scene before the persistent one,
// or null.
template <class Visit>
GameObject* FirstLoaded(Visit&& matches) {
    Engine& e = Engine::Current();
    for (Scene* scene : {&e.activeScene(), &e.persistentScene()})
        for (const auto& object : scene->objects())
            if (object->IsAlive() && matches(*object)) return object.get();
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FirstLoaded([&](const GameObject& o) { return o.activeInHierarchy() && o.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstLoaded([&](const GameObject& o) { return o.activeInHierarchy() && o.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    FirstLoaded([&](GameObject& o) {
        if (o.activeInHierarchy() && o.CompareTag(tag)) found.push_back(&o);
        // Never matching makes FirstLoaded visit all objects, turning the search into a
        // collection.
        return false;
    });
    return found;
}

}  // namespace engine
