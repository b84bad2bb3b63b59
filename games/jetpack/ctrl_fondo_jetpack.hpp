#pragma once
// Ctrl_FondoJetpack: a lane's scrolling background, layers of shapes that repeat every `periodo` lane
// units along x. Avanzar(d) moves each layer left by d x its `factor` (far layers slower than the lane
// objects, the floor's stripes with them), wrapping round its period so it never runs out. Each layer is
// drawn twice side by side for the wrap, so about half its shapes are off the lane at any time: those
// wholly beyond `medioAnchoVisto` are switched off, as drawing them costs as much as drawing the rest.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

namespace duo {

class Ctrl_FondoJetpack : public engine::Component {
public:
    struct Capa {
        engine::Ref<engine::GameObject> objeto;
        float factor = 1;
        float periodo = 1;
    };

    std::vector<Capa> capas;
    float medioAnchoVisto = 0;  // half the lane's width on screen, in lane units; 0 switches none off

    void Start() override;
    void Avanzar(float distancia);

private:
    struct Pieza {
        engine::Ref<engine::ShapeRenderer> forma;
        float desde, hasta;  // its extent along x in its layer, fringe and outline included
    };
    std::vector<std::vector<Pieza>> piezas_;  // per layer, gathered once

    void ApagarFueraDeVista();
};

}  // namespace duo
