#pragma once
// Ctrl_MonedaJetpack: one coin of a formation (tagged "moneda"). A character that touches it during play
// gains a point: the coin gives way to its sparkle (goModelo off, goParticulas on), its shape goes, the
// coin sound plays, and it is removed 2 s later. A coin that touches a mine ("pinchos") is gone at once.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace duo {

class Ctrl_MonedaJetpack : public engine::Component {
public:
    static constexpr float kVidaBrillo = 2;

    engine::Ref<engine::GameObject> goModelo, goParticulas;
    engine::Ref<engine::CircleCollider2D> circulo;

    void ProcesarColision(engine::Collider2D& other);
    void OnTriggerEnter2D(engine::Collider2D& other) override { ProcesarColision(other); }

    bool recogida() const { return recogida_; }

private:
    bool recogida_ = false;
};

}  // namespace duo
