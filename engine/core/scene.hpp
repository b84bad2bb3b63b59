#pragma once
// Scene: owns the game objects of one loaded scene. The engine keeps two: the active scene, replaced by
// every scene load, and the persistent scene, which holds the objects marked DontDestroyOnLoad (and their
// children) for the whole run. An object lives in the scene of its root.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new active object, at the root of this scene or under `parent` (then in the parent's scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene, in creation order (destroyed ones leave at the end of the frame).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Engine;
    friend class Transform;

    std::unique_ptr<GameObject> Release(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);
    void RemoveDestroyed();

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// A scene's builder creates its objects, adds their components, sets their tuning fields and wires
// their references: it is the scene's data.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
