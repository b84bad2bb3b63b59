#pragma once
// Ctrl_MinaJetpack: a mine (tagged "pinchos"), coming in at a random height of [minY, maxY). A character
// that touches it during play loses 5 points: the mine blows up (its drawing gives way to goExplosion),
// its shape goes, so nothing meets it again, and it is removed 2 s later.
#include "engine/core/ref.hpp"
#include "games/jetpack/ctrl_objeto_carril_jetpack.hpp"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace duo {

class Ctrl_MinaJetpack : public Ctrl_ObjetoCarrilJetpack {
public:
    static constexpr float kVidaExplosion = 2;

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
