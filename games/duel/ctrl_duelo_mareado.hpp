#pragma once
// Ctrl_DueloMareado: the dizzy display over a beaten gunslinger. While it shows, its two spirals turn one
// way and its ring of stars the other, velEspiral degrees per second of scaled time (still while paused).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_DueloMareado : public engine::Component {
public:
    engine::Ref<engine::GameObject> imgEspiral1, imgEspiral2, imgEstrellas;

protected:
    void Update() override;

private:
    float velEspiral = 180;
};

}  // namespace duo
