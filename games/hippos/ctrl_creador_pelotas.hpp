#pragma once
// Ctrl_CreadorPelotas: a ball launcher in a side wall. From the scene's start (so the table fills during
// the tutorial and the countdown) it makes a ball (CrearPelota), waits minTCrear to maxTCrear seconds of
// scaled time (EsperarCrearPelota), and again, until the match ends. A ball is made only while the table
// has room (the match's HayHueco), at the launcher, under goNodoPelotas, and pushed once along dirX.
#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_GameHipos;

class Ctrl_CreadorPelotas : public engine::Component {
public:
    engine::PrefabRef pfPelota;
    int dirX = 1;  // +1 rolls the balls to the right, -1 to the left
    engine::Ref<engine::GameObject> goNodoPelotas;
    engine::Ref<Ctrl_GameHipos> game;
    float fuerzaLanzamiento = 200;
    float minTCrear = 0.2f;
    float maxTCrear = 1.5f;

    void CrearPelota();

protected:
    void Start() override;

private:
    engine::Co EsperarCrearPelota();
};

}  // namespace duo
