/*
 * Raises a zone's flag for each spike or coin it touches; nothing here lowers one, so all contacts
 * of a step add up.
 */
#include "games/ninjas/ctrl_zona_ia_ninja.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "games/ninjas/ctrl_obj_ninjas.hpp"

namespace duo {

void Ctrl_ZonaIaNinja::Ver(engine::Collider2D& other) {
    const engine::GameObject& objeto = other.gameObject();
    if (objeto.CompareTag(Ctrl_ObjNinjas::kTagPinchos)) iPinchos = 1;
    if (objeto.CompareTag(Ctrl_ObjNinjas::kTagMoneda)) iMonedas = 1;
}

}  // namespace duo
