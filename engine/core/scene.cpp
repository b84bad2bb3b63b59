/*
 * Keeps a scene's game objects in one flat vector of owning pointers, while the links between
 * parents and children are plain pointers held by the transforms. Release and Adopt are the two
 * halves of a move between scenes, with ownership travelling in the returned pointer. Objects
 * marked destroyed stay in the vector until RemoveDestroyed frees them.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    // A child goes to the scene of its parent's root, even when CreateObject was called on another
    // scene.
    Scene& home = parent ? parent->root().gameObject().scene() : *this;
    auto object = std::make_unique<GameObject>(std::move(name), home);
    GameObject& created = *object;
    home.objects_.push_back(std::move(object));
    if (parent) {
        created.transform_.parent_ = parent;
        parent->children_.push_back(&created.transform_);
        created.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    }
    return created;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (object->IsAlive() && !object->transform().parent()) roots.push_back(object.get());
    return roots;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    objects_.erase(it);
    return released;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

void Scene::RemoveDestroyed() {
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

}  // namespace engine
