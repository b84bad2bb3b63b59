#pragma once
// GameObject: a named, tagged node of a scene with a Transform and components.
// activeInHierarchy = activeSelf and every parent active; components run only then.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Prefab;
class Scene;

class GameObject final : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer (0 to 31): which layers collide is set on the physics worlds.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false);
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T> T* GetComponentInParent();
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Calls `call` with each active and enabled component, in order, also those added by an earlier call;
    // stops once a call deactivates the object (messages such as contacts reach running components only).
    template <class F> void ForEachActiveComponent(F&& call);

    // The prefab this object was made from, if any; Instantiate(object) makes another copy from it.
    const std::shared_ptr<const Prefab>& prefab() const { return prefab_; }

    // Lookups over the loaded objects (the active scene, then the persistent ones).
    static GameObject* Find(std::string_view name);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);

    // A new active object in the active scene, or under `parent` (in the parent's scene).
    static GameObject& Create(std::string name, Transform* parent = nullptr);

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Prefab;

    void Attach(Component& component);
    // Brings components up to date after activeInHierarchy may have changed from wasActive.
    void HierarchyActivityChanged(bool wasActive);
    // After a new parent: the object joins its root's scene, and its activity follows the new parent.
    void ParentChanged(bool wasActive);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Scene* scene_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Prefab> prefab_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    Attach(added);
    return added;
}

template <class F>
void GameObject::ForEachActiveComponent(F&& call) {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        if (component.isActiveAndEnabled()) call(component);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (T* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (T* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (T* found = dynamic_cast<T*>(c.get())) {
            out.push_back(found);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_.children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
