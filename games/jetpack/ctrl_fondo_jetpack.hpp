#pragma once
// Ctrl_FondoJetpack: a lane's scrolling background, layers of shapes that repeat every `periodo` lane
// units along x. Avanzar(d) moves each layer left by d x its `factor` (far layers slower than the lane
// objects, the floor's stripes with them), wrapping round its period so it never runs out.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_FondoJetpack : public engine::Component {
public:
    struct Capa {
        engine::Ref<engine::GameObject> objeto;
        float factor = 1;
        float periodo = 1;
    };

    std::vector<Capa> capas;

    void Avanzar(float distancia);
};

}  // namespace duo
