#pragma once
// Ctrl_RedBasket: the net under a hoop, drawn by its strand lines. AnimCanasta plays its frames: every
// tCambio seconds of game time the next frame, from the second to the last, where it stays (the last
// frame is the net at rest, like the first) until the next basket.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class LineRenderer;
}

namespace duo {

class Ctrl_RedBasket : public engine::Component {
public:
    // One frame: the points of every strand, in the net object's own space.
    using Cuadro = std::vector<std::vector<glm::vec3>>;

    std::vector<engine::Ref<engine::LineRenderer>> lineas;  // one per strand
    std::vector<Cuadro> lSprites;
    int iSprite = 0;
    bool animado = false;
    float tCambio = 0.07f;

    void AnimCanasta();
    // Shows frame `indice`.
    void MostrarCuadro(int indice);

protected:
    void Update() override;

private:
    float tUltimoFrame = -1;
};

}  // namespace duo
