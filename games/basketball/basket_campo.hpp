#pragma once
// A court as the scene makes it: the hall's wall and floor, the walls at the screen's sides, the board,
// the rim and its net, the hoop's mouth, the spawn area's corners, the computer's aim point and the
// effects of a basket, all under the court's object (turned 180 degrees for the top court), with its
// Ctrl_CampoBasket. The ball template, and the centre line between the courts.
//
// The net's frames, and why: a basket stretches the net down and in, and it springs back past its rest
// length before settling, in five frames of 0.07 s; the first and the last are the net at rest.
#include "engine/core/prefab.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

class Ctrl_CampoBasket;

struct CampoConstruido {
    Ctrl_CampoBasket& campo;
    engine::GameObject& objetivoCpu;
};

// iJugador 1: the top court, in blue; 2: the bottom one, in red-orange.
CampoConstruido ConstruirCampo(engine::Scene& scene, int iJugador);
// The dark line between the two courts, at the screen's centre: the courts' centre marker.
engine::GameObject& ConstruirCentro(engine::Scene& scene);
const engine::PrefabRef& PrefabPelota();

}  // namespace duo
