#pragma once
// Building blocks of a game's table in world space: an empty child, a flat shape and a lit mesh, each on a
// child object of its own at a local position (a flat table's positions may leave out z, which is 0).
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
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
engine::MeshRenderer& AddMesh(engine::Transform& parent, const std::string& name, glm::vec3 at, engine::MeshKind kind,
                              glm::vec3 size, engine::Color color, int sortingOrder = 0);

}  // namespace duo
