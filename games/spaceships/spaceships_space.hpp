#pragma once
// The space the ships stand in: the two halves, each lit from its own edge in its side's colour, a field
// of stars, the dashed centre line, and the portal at the spawn point. What the match needs from it: the
// parent of the table, the centre-line marker, the spawn point (the parent of every asteroid) and the node
// the short effects go under.
//
// The stars are placed by a generator of their own, so building the scene never moves the game's random
// draws.
#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

// Sets the game's layer pairs apart; the next scene load puts the layer matrix back by itself.
class NavesCapas : public engine::Component {
protected:
    void Awake() override;
};

struct NavesEspacio {
    engine::GameObject& mundo;
    engine::GameObject& centro;
    engine::GameObject& salida;
    engine::GameObject& efectos;
};

NavesEspacio BuildNavesEspacio(engine::Scene& scene);

}  // namespace duo
