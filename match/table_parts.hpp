#pragma once
// Building blocks of a game's table in world space: an empty child, a flat shape and a lit mesh, each on a
// child object of its own at a local position (a flat table's positions may leave out z, which is 0), and
// the short-lived effects played on it.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/prefab.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/shape_renderer.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace duo {

engine::GameObject& MakeChild(engine::Transform& parent, const std::string& name, glm::vec3 at = {0, 0, 0});
engine::GameObject& MakeChild(engine::Transform& parent, const std::string& name, glm::vec2 at);
engine::ShapeRenderer& AddShape(engine::Transform& parent, const std::string& name, glm::vec3 at, engine::ShapeKind kind,
                                glm::vec2 size, engine::Color color, int sortingOrder = 0);
engine::ShapeRenderer& AddShape(engine::Transform& parent, const std::string& name, glm::vec2 at, engine::ShapeKind kind,
                                glm::vec2 size, engine::Color color, int sortingOrder = 0);
// A short-lived effect: a fresh copy of `prefab` at a world position (under `parent`, or at the scene's
// root), destroyed `seconds` of scaled time later. Null when there is no prefab.
engine::GameObject* SpawnEffect(const engine::PrefabRef& prefab, glm::vec3 at, engine::Transform* parent, float seconds);
engine::MeshRenderer& AddMesh(engine::Transform& parent, const std::string& name, glm::vec3 at, engine::MeshKind kind,
                              glm::vec3 size, engine::Color color, int sortingOrder = 0);

}  // namespace duo
