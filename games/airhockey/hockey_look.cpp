/*
 * Creates one coloured shape as a child object, placed in its parent's space at depth 0, and
 * returns its renderer so that callers can add extras such as an outline or a ring's thickness.
 */
#include "games/airhockey/hockey_look.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace duo::hockey::look {

engine::ShapeRenderer& AddShape(engine::Transform& parent, const std::string& name, glm::vec2 at,
                                engine::ShapeKind kind, glm::vec2 size, Color color, int order) {
    engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
    object.transform().SetLocalPosition({at, 0});
    auto& shape = object.AddComponent<engine::ShapeRenderer>();
    shape.shape = kind;
    shape.size = size;
    shape.color = color;
    shape.sortingOrder = order;
    return shape;
}

}  // namespace duo::hockey::look
