#pragma once
// The Hippos pool: its rail and walls, the water, the centre line (the marker the halves of the screen are
// told apart by), the node the balls roll under, and a launcher with its launch area in each side wall.
// The hippos are made apart (hipos_hipo.hpp).
#include <array>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

class Ctrl_CreadorPelotas;

// Sets the table's layers apart (the trigger areas meet only balls); the next scene load puts the layer
// matrix back by itself.
class HiposCapas : public engine::Component {
protected:
    void Awake() override;
};

struct MesaHipos {
    engine::GameObject& mesa;  // the parent of everything on the table
    engine::GameObject& centro;
    engine::GameObject& pelotas;
    std::array<Ctrl_CreadorPelotas*, 2> lanzadores;  // the left one (rolling right) and the right one
};

MesaHipos ConstruirMesaHipos(engine::Scene& scene);

}  // namespace duo
