#pragma once
// Ctrl_EfectoTemporal: a short effect that removes its own object `tVida` seconds (scaled time) after it
// appears, so whoever creates copies of it need not keep them.
#include "engine/core/component.hpp"

namespace duo {

class Ctrl_EfectoTemporal : public engine::Component {
public:
    float tVida = 1;

protected:
    void Awake() override;
};

}  // namespace duo
