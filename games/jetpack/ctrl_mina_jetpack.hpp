#pragma once
// Ctrl_MinaJetpack: a mine (tagged "pinchos"), coming in at a random height of [minY, maxY). A character
// that touches it during play loses 5 points, and the mine blows up (goImagen gives way to goExplosion).
#include "engine/core/ref.hpp"
#include "games/jetpack/ctrl_objeto_carril_jetpack.hpp"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace duo {

class Ctrl_MinaJetpack : public Ctrl_ObjetoCarrilJetpack {
public:
    engine::Ref<engine::GameObject> goImagen, goExplosion;
    engine::Ref<engine::CircleCollider2D> circulo;

    void ProcesarColision(engine::Collider2D& other);
    void OnTriggerEnter2D(engine::Collider2D& other) override { ProcesarColision(other); }

    bool explotada() const { return explotada_; }

protected:
    void Awake() override { Colocar(AlturaAleatoria()); }

private:
    bool explotada_ = false;
};

}  // namespace duo
