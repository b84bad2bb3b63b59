#pragma once
// The Camels table, in world units (see camels_layout.hpp): the race track across the middle, with the
// camels' start and finish markers and the centre-line marker, and each player's field: rail, felt,
// walls, the drain along the far wall, the holes, the circular bumpers, the moving bumper and the launcher.
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

class Ctrl_AgujeroCamellos;
class Ctrl_LanzadorCamellos;
class MatchController;

struct PistaCamellos {
    engine::GameObject& pista;   // the parent of the camels
    engine::GameObject& centro;  // the centre line, which divides the screen's halves
    engine::GameObject& salida;  // where the camels start (only x counts)
    engine::GameObject& meta;    // the finish
};

struct CampoCamellos {
    engine::GameObject& campo;
    Ctrl_LanzadorCamellos& lanzador;
    std::vector<Ctrl_AgujeroCamellos*> agujeros;
};

PistaCamellos BuildPista(engine::Scene& scene);
// iJugador 1: the bottom field, 2: the top one (turned half round). `game` stops its moving bumper.
CampoCamellos BuildCampo(engine::Scene& scene, int iJugador, MatchController& game);

}  // namespace duo
