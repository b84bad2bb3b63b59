#pragma once
// Ctrl_PinballEstela: the ball's trail, a fading line through its last positions, in the colour of the
// player whose flipper struck it last (white until one does), so that a screenshot shows where the
// ball is going and who sent it. A jump (a serve, the cannon's hold) starts the trail afresh.
#include <deque>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class LineRenderer;
}

namespace duo {

class Ctrl_PinballEstela : public engine::Component {
public:
    static constexpr int kPuntos = 7;         // frames of positions kept
    static constexpr float kSalto = 1.5f;     // units in one frame: a jump, not a move

    engine::Ref<engine::LineRenderer> linea;
    engine::Color color = engine::Color::White();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::deque<glm::vec3> puntos;
};

}  // namespace duo
