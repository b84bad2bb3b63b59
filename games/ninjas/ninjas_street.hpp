#pragma once
// One street, the half of the screen a ninja runs in (see ninjas_layout.hpp): the night sky and the moon,
// the distant roofs, the row of houses that scrolls (two copies of one texture width side by side), the
// pavement, the eaves, and the templates of its spikes (low, high) and coins (low, midway, high), waiting
// inactive at the right edge under the node that will hold their clones.
#include <array>

#include "match/sides.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

struct NinjasCalle {
    engine::GameObject& raiz;
    engine::GameObject& casas;
    std::array<engine::GameObject*, 2> pinchos;  // on the pavement, under the eaves
    std::array<engine::GameObject*, 3> monedas;  // low, midway, high
};

NinjasCalle BuildNinjasCalle(engine::Scene& scene, Side side);

}  // namespace duo
