/*
 * Creates the objects a table is made of. AddShape and AddMesh get a new child from MakeChild, put
 * one renderer on it, fill in its fields and return the renderer for further changes. The flat
 * overloads only add z = 0 and pass the call on. SpawnEffect stands apart: it copies a prefab and
 * sets its end at once.
 */
#include "match/table_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace duo {

// The child joins the parent's own scene, and its position is relative to that parent.
engine::GameObject& MakeChild(engine::Transform& parent, const std::string& name, glm::vec3 at) {
    engine::GameObject& child = parent.gameObject().scene().CreateObject(name, &parent);
    child.transform().SetLocalPosition(at);
    return child;
}

engine::GameObject& MakeChild(engine::Transform& parent, const std::string& name, glm::vec2 at) {
    // The explicit vec3 selects the overload above; a vec2 would call this function again.
    return MakeChild(parent, name, glm::vec3(at, 0));
}

engine::ShapeRenderer& AddShape(engine::Transform& parent, const std::string& name, glm::vec2 at, engine::ShapeKind kind,
                                glm::vec2 size, engine::Color color, int sortingOrder) {
    return AddShape(parent, name, glm::vec3(at, 0), kind, size, color, sortingOrder);
}

engine::ShapeRenderer& AddShape(engine::Transform& parent, const std::string& name, glm::vec3 at, engine::ShapeKind kind,
                                glm::vec2 size, engine::Color color, int sortingOrder) {
    auto& shape = MakeChild(parent, name, at).AddComponent<engine::ShapeRenderer>();
    shape.shape = kind;
    shape.size = size;
    shape.color = color;
    shape.sortingOrder = sortingOrder;
    return shape;
}

engine::MeshRenderer& AddMesh(engine::Transform& parent, const std::string& name, glm::vec3 at, engine::MeshKind kind,
                              glm::vec3 size, engine::Color color, int sortingOrder) {
    auto& mesh = MakeChild(parent, name, at).AddComponent<engine::MeshRenderer>();
    mesh.mesh = kind;
    mesh.size = size;
    mesh.color = color;
    mesh.sortingOrder = sortingOrder;
    return mesh;
}

engine::GameObject* SpawnEffect(const engine::PrefabRef& prefab, glm::vec3 at, engine::Transform* parent, float seconds) {
    if (!prefab) return nullptr;
    engine::GameObject& effect = engine::Instantiate(prefab, at, glm::quat(1, 0, 0, 0), parent);
    // Scheduled here so that callers need no clean-up; the returned pointer must not be used after
    // the delay.
    engine::Destroy(effect, seconds);
    return &effect;
}

}  // namespace duo
