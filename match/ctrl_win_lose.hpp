#pragma once
// Ctrl_WinLose: turns the end window's trophy about its vertical axis and its glow in the screen's plane,
// on scaled time.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace duo {

class Ctrl_WinLose : public engine::Component {
public:
    engine::Ref<engine::GameObject> goCopa;
    float velRotrCOpa = 50;
    engine::Ref<engine::Image> imgBrillo;
    float velGiroBrillo = 30;

protected:
    void Update() override;
};

}  // namespace duo
