#pragma once
// Ctrl_Hipo: one hippo. iJugador 1 is the top hippo (the computer's in Solo), 2 the bottom one.
//
// - A touch that begins in the hippo's half of the screen (TouchDentroArea: strictly above the centre
//   marker's screen height is half 1, anything else half 2) makes it bite (Comer), while the match runs,
//   it is not biting already and a person plays it; each bite needs a new touch. A touch that begins on
//   a control (the pause button) bites nothing.
// - A bite is the animator's "Comer" clip: the head lunges, and the clip's events open the mouth
//   (ActivarColliderComer) from kAbre to kCierra and end the bite (AnimacionTerminadaComer), which
//   shakes every ball on the table.
// - The mouth (colliderComer, a trigger) eats every ball in play that it meets while it is open and the
//   match runs: the ball's value goes to the hippo's side, a floating label and a sound follow, the ball
//   is destroyed, and reaching the match's target ends the match.
// - The computer (cpu) bites blindly: minTComerCPU to maxTComerCPU seconds after each bite ends, it bites
//   again (TurnosCpu: it waits while play is stopped and ends with the match).
//
// Choices, and why:
// - The mouth starts closed whatever the scene left, and eats nothing while the match is not running,
//   so neither a bite still under way at the end nor a mouth left open before the start can score.
// - A ball is eaten once: the first mouth to meet it marks it, and any later contact (the other mouth in
//   the same step, or the same mouth again in a second physics step of the frame, before the ball is
//   gone at the frame's end) is ignored. Otherwise one ball scored twice, and a black one lowered the
//   black count twice.
// - The hippo's root carries a kinematic body, so that the mouth on its moving head (a child) rides on
//   it and its contact messages reach this component.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "match/sides.hpp"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
struct Touch;
}  // namespace engine

namespace duo {

class Ctrl_GameHipos;

class Ctrl_Hipo : public engine::Component {
public:
    bool comiendo = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> colliderComer;
    int iJugador = 1;
    bool cpu = false;
    engine::Ref<Ctrl_GameHipos> game;
    engine::Ref<engine::GameObject> goCentro;
    engine::AudioClipRef audio_comer;
    float tBocado = 0.5f;  // the bite clip's length
    float minTComerCPU = 0.1f;
    float maxTComerCPU = 0.6f;

    // 1 above the centre marker's screen height, 2 at or below it.
    int TouchDentroArea(const engine::Touch& touch) const;
    void Comer();
    void AnimacionTerminadaComer();
    void ActivarColliderComer() { ActivarColliderComer(true); }
    void DesactivarColliderComer() { ActivarColliderComer(false); }
    void ActivarColliderComer(bool activar);
    // The computer takes the hippo over and starts biting (EsperarYComerCPU).
    void IniciarCPU();

    Side lado() const { return iJugador == 1 ? Side::Top : Side::Bottom; }
    int puntos() const;
    int bocados() const { return bocados_; }
    bool bocaAbierta() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Co EsperarYComerCPU();
    engine::Co EfectoGanarPuntos(int numPuntos, glm::vec3 position);
    bool SobreControl(glm::vec2 screen) const;

    int bocados_ = 0;
    float tFinBocado = 0;  // scaled time at which the bite under way ends
};

}  // namespace duo
