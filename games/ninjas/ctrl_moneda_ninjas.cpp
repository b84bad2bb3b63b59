/*
 * Retires a coin exactly once when it is taken, and until then shifts it off any spikes it
 * overlaps; both paths check recogida_ first.
 */
#include "games/ninjas/ctrl_moneda_ninjas.hpp"

#include "audio/audio_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "games/ninjas/ctrl_obj_ninjas.hpp"

namespace duo {

void Ctrl_MonedaNinjas::OnRecogida() {
    if (recogida_) return;
    recogida_ = true;
    if (auto* circulo = GetComponent<engine::CircleCollider2D>()) circulo->SetEnabled(false);
    if (go3D) go3D->SetActive(false);
    if (goPart) goPart->SetActive(true);
    engine::Destroy(gameObject(), kVidaRecogida);
    PlayEffect(clip_moneda);
}

void Ctrl_MonedaNinjas::Apartar(engine::Collider2D& other) {
    if (recogida_ || !other.gameObject().CompareTag(Ctrl_ObjNinjas::kTagPinchos)) return;
    // The mover knows the match, so a coin without one stays put.
    const auto* mover = GetComponent<Ctrl_ObjNinjas>();
    if (!mover || !mover->EnJuego()) return;
    glm::vec3 at = transform().localPosition();
    // The mover travels towards -x, so this pushes the coin back the way it came.
    at.x += kEmpuje;
    transform().SetLocalPosition(at);
}

}  // namespace duo
