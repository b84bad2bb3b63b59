#pragma once
// Ctrl_SumoCaida: makes a robot's fall read as a drop through the orthographic camera, which shows
// nothing of depth by itself: the further its object sinks below its resting depth (z grows into the
// pit), the smaller it is drawn and the darker its meshes, as if it dropped away from the light. Once
// it hangs below the arena where the arena stands between it and the camera, it is drawn behind the
// arena (sortingOrder `ordenOculto`), so a robot that went over the far rim disappears behind it.
//
// Choices: the scale is 1 / (1 + encogimiento x drop), a third of its size on the spikes; the light
// fades linearly to `luzMinima` at `caidaOscura` units below the arena; the robot's shadow (`sombra`) goes as
// soon as it leaves the floor.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace duo {

class Ctrl_SumoCaida : public engine::Component {
public:
    float zReposo = 0;  // the object's depth while it stands on the arena
    float encogimiento = 0.3f;
    float caidaOscura = 4;
    float luzMinima = 0.25f;
    float radioArena = 4;  // the arena's disc, centred on the world origin in the plane z = 0
    int ordenOculto = -6;
    engine::Ref<engine::GameObject> sombra;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // The scale and the light for a drop of `caida` units.
    float Escala(float caida) const;
    float Luz(float caida) const;
    bool TrasLaArena() const;

    struct Pieza {
        engine::Ref<engine::Renderer> renderer;
        int orden;
    };
    std::vector<Pieza> piezas_;
    float ultimaCaida_ = 0;
};

}  // namespace duo
