#pragma once
// Ctrl_BumperCamellos: a moving bumper, a kinematic body that travels to and fro between two turning
// points, goBot and goTop, at velMov units a second; dirV +1 heads for goTop, -1 for goBot. It starts
// towards one of them drawn at random. Every frame: at or past goTop it heads for goBot, at or past goBot
// for goTop; otherwise its velocity stays.
//
// Choices:
// - It travels along the line from goBot to goTop, whatever its direction (on this table, across the
//   line to the best hole; the two fields are turned half round from each other), rather than up and
//   down only.
// - Once the match is over it stops.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class MatchController;

class Ctrl_BumperCamellos : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::GameObject> goTop, goBot;
    engine::Ref<MatchController> game;
    float velMov = 1.6f;
    int dirV = 1;

protected:
    void Start() override;
    void Update() override;

private:
    // The unit vector from goBot to goTop in the world, and the distance between them.
    bool Eje(glm::vec2& eje, float& largo) const;
    void Mover();
};

}  // namespace duo
