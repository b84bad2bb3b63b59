#pragma once
// Ctrl_IASlingPuck: the computer, playing the top side in Solo. Every minT to maxT seconds of play (drawn
// afresh each turn) it slings one disc of its half, drawn at random, at the aim point goPCentral: a shot
// of min(distance x 100, the disc's maxDistancia) pixels' worth, as a human's pull would be, and with no
// shot sound. Its turns (TurnosCpu) wait while play is stopped and end with the match.
//
// Choices, and why:
// - minT and maxT default to 1.0 and 2.5 s. Bounds that are not usable (not above kTMinimo, or maxT below
//   minT) are logged and replaced by the defaults: a wait of 0 would fire a disc every frame.
// - A disc lying at the aim point (closer than kDistanciaMin) has no direction to be slung in, and is
//   passed over for the others.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_GameSlingPuck;

class Ctrl_IASlingPuck : public engine::Component {
public:
    static constexpr float kMinTPorDefecto = 1.0f;
    static constexpr float kMaxTPorDefecto = 2.5f;
    static constexpr float kTMinimo = 0.1f;
    static constexpr float kDistanciaMin = 0.01f;  // world units

    engine::Ref<Ctrl_GameSlingPuck> game;
    engine::Ref<engine::GameObject> goPCentral;
    float minT = kMinTPorDefecto;
    float maxT = kMaxTPorDefecto;

    // Starts the computer's turns (once).
    void Iniciar();
    // One shot, if the computer's half has a disc to sling.
    void TirarDisco();

    bool iniciada() const { return iniciada_; }
    int disparos() const { return disparos_; }

private:
    bool iniciada_ = false;
    int disparos_ = 0;
};

}  // namespace duo
