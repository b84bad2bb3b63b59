#pragma once
// Ctrl_MisilJetpack: a missile (tagged "jetpack_misil"), four times as fast as the mines, coming in far
// beyond the right edge at alturaY, drawn from [minY, maxY) when it is made (AleatorizarAltura). A
// character that touches it during play loses 5 points, and the missile blows up where it is (explotado:
// it stops; imgMisil gives way to goPartExplosion).
#include "engine/core/ref.hpp"
#include "games/jetpack/ctrl_objeto_carril_jetpack.hpp"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace duo {

class Ctrl_MisilJetpack : public Ctrl_ObjetoCarrilJetpack {
public:
    float alturaY = 0;
    engine::Ref<engine::GameObject> imgMisil, goPartExplosion;
    engine::Ref<engine::BoxCollider2D> caja;

    void AleatorizarAltura();
    void ProcesarColision(engine::Collider2D& other);
    void OnTriggerEnter2D(engine::Collider2D& other) override { ProcesarColision(other); }

    bool explotado() const { return explotado_; }

protected:
    void Awake() override { Colocar(alturaY); }
    bool Detenido() const override { return explotado_; }

private:
    bool explotado_ = false;
};

}  // namespace duo
