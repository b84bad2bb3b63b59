#pragma once
// Ctrl_ProgresoTortugas: a side's progress strip, from the start to the finish flag: that side's token
// (its colour and symbol) and, smaller, the rival's, each where its turtle is on the course.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Image;
}

namespace duo {

class Ctrl_GameTortugas;

class Ctrl_ProgresoTortugas : public engine::Component {
public:
    engine::Ref<Ctrl_GameTortugas> game;
    int iLado = 1;  // whose strip: 1 bottom, 2 top
    engine::Ref<engine::Image> imgPropia, imgRival;
    float ancho = 700;  // from the start to the finish, in the strip's pixels

protected:
    void LateUpdate() override;
};

}  // namespace duo
