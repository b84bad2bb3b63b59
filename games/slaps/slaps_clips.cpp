/*
 * Builds keyframe clips in code for the hands, turn labels, flinch boards and turn glow, and wires
 * each set to an Animator added to the object passed in. A hand's move starts as a list of poses,
 * which ClipMano expands into body, shadow and flash tracks. The Animar functions then name the
 * states, parameters and transitions; from there the animators are driven from outside by triggers
 * or by the int "turno". Slap and dodge timings arrive in TiemposMano and are baked into the keys,
 * so changing them after AnimarMano has run does not alter the clips.
 */
#include "games/slaps/slaps_clips.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "games/slaps/slaps_look.hpp"

namespace duo::slaps {
namespace {

using engine::AnimationClip;
using engine::Interpolation;
using engine::Key;
using glm::vec3;

// Where the shadow falls under a hand at a height h above the table (0 at rest): further off and
// larger the higher the hand is.
constexpr glm::vec2 kSombraReposo{0.12f, -0.18f};
// Added per unit of height on top of the resting offset: at height 0.3 the shadow lies at (0.12 +
// 0.18, -0.18 - 0.24) = (0.30, -0.42) from the hand.
constexpr glm::vec2 kSombraPorAltura{0.6f, -0.8f};

// One key of a hand's path in the hand's own frame. Height is negative z, so z = -0.3 is 0.3 above
// the table.
struct Pose {
    float t;
    vec3 posicion;
    float escala = 1;
};

// A faded-out renderer is switched off too: drawn at no alpha it would show nothing, yet cost as much to
// draw as when seen (a turn's glow covers half the table).
std::function<void(const float&)> AlfaDe(engine::Renderer& renderer) {
    // The setter outlives this call inside the clip, so it holds a Ref and does nothing once the
    // renderer is gone.
    engine::Ref<engine::Renderer> ref(renderer);
    return [ref](const float& alfa) {
        if (!ref) return;
        // Starts from the block the renderer already has, so that other properties set on it
        // survive the write of "_alpha".
        engine::MaterialPropertyBlock block;
        ref->GetPropertyBlock(block);
        block.SetFloat("_alpha", alfa);
        ref->SetPropertyBlock(block);
        ref->SetEnabled(alfa > 0);
    };
}

// A hand's clip: the body along `poses`, its shadow under it, and the flash along `destello`. The body's
// scale follows the poses unless `escalas` gives it apart.
std::shared_ptr<AnimationClip> ClipMano(const std::string& nombre, float largo, bool bucle, const Mano& mano,
                                        const std::vector<Pose>& poses, std::vector<Key<vec3>> escalas,
                                        std::vector<Key<float>> destello) {
    auto clip = std::make_shared<AnimationClip>(nombre, largo, bucle);
    std::vector<Key<vec3>> cuerpo, sombra, sombraEscala;
    for (const Pose& p : poses) {
        const float altura = -p.posicion.z;
        cuerpo.push_back({p.t, p.posicion});
        // The shadow takes x and y from the pose but a fixed z of 0.02, so it stays down on the
        // table however high the body goes.
        sombra.push_back({p.t, vec3(glm::vec2(p.posicion) + kSombraReposo + kSombraPorAltura * altura, 0.02f)});
        sombraEscala.push_back({p.t, vec3(p.escala * (1 + 0.25f * altura))});
    }
    // The default scale keeps z at 1, so a pose widens the hand without deepening it. The shadow
    // never uses `escalas`: a squash given there leaves it as it was.
    if (escalas.empty())
        for (const Pose& p : poses) escalas.push_back({p.t, vec3(p.escala, p.escala, 1)});
    clip->LocalPosition(mano.cuerpo, std::move(cuerpo));
    clip->LocalScale(mano.cuerpo, std::move(escalas), Interpolation::Smooth);
    clip->LocalPosition(mano.sombra, std::move(sombra));
    clip->LocalScale(mano.sombra, std::move(sombraEscala), Interpolation::Smooth);
    // The flash is keyed even where it is constantly 0: a slap that cuts into "Aplastar" thereby
    // switches off a flash still fading.
    clip->Float(std::move(destello), AlfaDe(mano.destello));
    return clip;
}

std::shared_ptr<AnimationClip> Reposo(const Mano& mano) {
    // First and last pose are equal, so the loop wraps without a jump; the swell peaks at 1.5%
    // halfway, at 1.2 s.
    return ClipMano("Reposo", 2.4f, true, mano, {{0, vec3(0)}, {1.2f, vec3(0), 1.015f}, {2.4f, vec3(0)}}, {},
                    {{0, 0}});
}

// The slap: wind up, land on the other hand's place at `impacto`, press, lift and come home.
std::shared_ptr<AnimationClip> Atacar(const std::string& nombre, const Mano& mano, float impacto) {
    // Each hand rests kCasa from the centre line, so the other one's place is twice that along +y.
    const float destino = 2 * kCasa;
    // Only the wind-up stretches with `impacto`; what follows the landing has fixed lengths. For
    // `impacto` 0.2 the keys fall at 0, 0.07, 0.2 (landing), 0.28 (end of the press), 0.42
    // (lifted), 0.58 and 0.70 (home); for 0.3 the landing moves to 0.3 and the end to 0.80.
    const float alzado = impacto + kPresion + 0.14f;
    const float largo = impacto + kPresion + 0.42f;
    return ClipMano(nombre, largo, false, mano,
                    {{0, vec3(0)},
                     {0.35f * impacto, vec3(0, -0.3f, -kAlzada), 1.12f},
                     {impacto, vec3(0, destino, -0.3f)},
                     {impacto + kPresion, vec3(0, destino, -0.3f), 0.96f},
                     {alzado, vec3(0, destino - 1.2f, -kAlzada), 1.1f},
                     {alzado + 0.16f, vec3(0, 0.4f, -0.15f), 1.02f},
                     {largo, vec3(0)}},
                    {}, {{0, 0}});
}

// The dodge: back at once, away for the whole `fuera`, home soon after.
std::shared_ptr<AnimationClip> Apartar(const Mano& mano, float fuera) {
    // Sideways, away from the other hand (-y) and slightly raised.
    const vec3 atras(kApartadoLateral, -kRetroceso, -0.22f);
    // The key at 0 is already 55% of the way out, so the dodge shows at once. `fuera` has to
    // exceed 0.05 for the key times to keep rising; at 0.2 they are 0, 0.05, 0.2, 0.3, 0.36 and
    // 0.4.
    return ClipMano("Apartar", fuera + 0.2f, false, mano,
                    {{0, vec3(0.55f * kApartadoLateral, -0.55f * kRetroceso, -0.12f), 1.03f},
                     {0.05f, atras, 1.06f},
                     {fuera, atras, 1.06f},
                     {fuera + 0.1f, vec3(0.35f * kApartadoLateral, -0.35f * kRetroceso, -0.08f), 1.02f},
                     {fuera + 0.16f, vec3(0)},
                     {fuera + 0.2f, vec3(0)}},
                    {}, {{0, 0}});
}

// The hand that takes a slap squashes flat under it and flashes.
std::shared_ptr<AnimationClip> Aplastar(const Mano& mano) {
    // The poses stay at rest, so body and shadow do not move; the squash comes from the separate
    // scales, wider in x and shorter in y, then a damped rebound. The flash reaches 0 at 0.35 s,
    // before the scale settles at 0.6 s.
    return ClipMano("Aplastar", 0.6f, false, mano, {{0, vec3(0)}, {0.6f, vec3(0)}},
                    {{0, vec3(1)},
                     {0.05f, vec3(1.16f, 0.82f, 1)},
                     {0.16f, vec3(0.95f, 1.06f, 1)},
                     {0.3f, vec3(1.02f, 0.98f, 1)},
                     {0.6f, vec3(1)}},
                    {{0, 0.95f}, {0.35f, 0}});
}

// A clip that shows `visible`, hides `oculto` and pops the shown one in.
std::shared_ptr<AnimationClip> Mostrar(const std::string& nombre, engine::GameObject& visible, engine::GameObject& oculto) {
    // Both words are keyed at time 0, so entering either state leaves exactly one of them active,
    // even when the other's pop was cut short. The pop restarts from half size for the same
    // reason.
    auto clip = std::make_shared<AnimationClip>(nombre, 0.35f);
    clip->Active(visible, {{0, true}});
    clip->Active(oculto, {{0, false}});
    clip->LocalScale(visible, {{0, vec3(0.5f)}, {0.15f, vec3(1.18f)}, {0.35f, vec3(1)}}, Interpolation::Smooth);
    return clip;
}

}  // namespace

// Call once per hand, since it adds an Animator to `raiz`. The two slap states share one builder
// and differ only in when the palm lands.
void AnimarMano(const Mano& mano, const TiemposMano& tiempos) {
    auto& animator = mano.raiz.AddComponent<engine::Animator>();
    animator.AddState("Reposo", Reposo(mano))
        .AddState("Atacar", Atacar("Atacar", mano, tiempos.impactoHumano))
        .AddState("AtacarIA", Atacar("AtacarIA", mano, tiempos.impactoIA))
        .AddState("Apartar", Apartar(mano, tiempos.fuera))
        .AddState("Aplastar", Aplastar(mano));
    for (const char* trigger : {"atacar", "atacar_ia", "apartar", "aplastar"})
        animator.AddParameter(trigger, engine::ParameterType::Trigger);
    // Leaving from any state lets a trigger cut into a move under way, for instance a hit on a
    // hand still returning from a dodge.
    animator.AddAnyStateTransition("Atacar", {{"atacar"}}, true)
        .AddAnyStateTransition("AtacarIA", {{"atacar_ia"}}, true)
        .AddAnyStateTransition("Apartar", {{"apartar"}}, true)
        .AddAnyStateTransition("Aplastar", {{"aplastar"}}, true);
    // These carry no condition: the move plays to its end and then falls back to "Reposo" by
    // itself.
    for (const char* estado : {"Atacar", "AtacarIA", "Apartar", "Aplastar"}) animator.AddTransition(estado, "Reposo", {}, true);
}

void AnimarEtiquetaTurno(engine::GameObject& etiqueta, engine::GameObject& ataque, engine::GameObject& defensa) {
    auto& animator = etiqueta.AddComponent<engine::Animator>();
    // Mostrar takes the word to show first, hence the swapped arguments. "Defensa" is added first
    // as the starting state, so a label reads as the defender's until "turno" fires.
    animator.AddState("Defensa", Mostrar("Defensa", defensa, ataque)).AddState("Ataque", Mostrar("Ataque", ataque, defensa));
    animator.AddParameter("turno", engine::ParameterType::Trigger).AddParameter("quitar", engine::ParameterType::Trigger);
    animator.AddAnyStateTransition("Ataque", {{"turno"}}).AddAnyStateTransition("Defensa", {{"quitar"}});
}

void AnimarTablero(engine::GameObject& tablero, engine::CanvasGroup& grupo) {
    // The setter keeps a Ref for the clips' lifetime and skips the write if the group has been
    // destroyed.
    engine::Ref<engine::CanvasGroup> ref(grupo);
    const auto alfa = [ref](const float& a) {
        if (ref) ref->alpha = a;
    };
    // Hiding works through alpha and scale, not by deactivating: the board carries the animator
    // that must still take "mostrar".
    auto oculto = std::make_shared<AnimationClip>("Oculto", 0.2f);
    oculto->Float({{0, 1}, {0.2f, 0}}, alfa);
    oculto->LocalScale(tablero, {{0, vec3(1)}, {0.2f, vec3(0.8f)}});
    auto visible = std::make_shared<AnimationClip>("Visible", 0.3f);
    // Full opacity comes at 0.15 s, just before the scale overshoots to 1.1 at 0.18 s and settles
    // at 1.
    visible->Float({{0, 0}, {0.15f, 1}}, alfa);
    visible->LocalScale(tablero, {{0, vec3(0.6f)}, {0.18f, vec3(1.1f)}, {0.3f, vec3(1)}}, Interpolation::Smooth);
    auto& animator = tablero.AddComponent<engine::Animator>();
    animator.AddState("Oculto", oculto).AddState("Visible", visible);
    animator.AddParameter("mostrar", engine::ParameterType::Trigger).AddParameter("ocultar", engine::ParameterType::Trigger);
    animator.AddAnyStateTransition("Visible", {{"mostrar"}}).AddAnyStateTransition("Oculto", {{"ocultar"}});
}

void AnimarResplandorTurno(engine::GameObject& objeto, engine::Renderer& arriba, engine::Renderer& abajo) {
    // The bottom glow gets the complement of the top one: "Turno1" takes the top from 0 to 1 and
    // the bottom from 1 to 0. Capturing by reference is fine because the lambda runs only within
    // this function, while AlfaDe stores its own Refs in the clips.
    const auto fundido = [&](const std::string& nombre, float desdeArriba, float hastaArriba) {
        auto clip = std::make_shared<AnimationClip>(nombre, 0.4f);
        clip->Float({{0, desdeArriba}, {0.4f, hastaArriba}}, AlfaDe(arriba), Interpolation::Smooth);
        clip->Float({{0, 1 - desdeArriba}, {0.4f, 1 - hastaArriba}}, AlfaDe(abajo), Interpolation::Smooth);
        return clip;
    };
    // The starting state: both glows at alpha 0, and so switched off, until "turno" is 1 or 2.
    auto apagado = std::make_shared<AnimationClip>("Apagado", 0.01f);
    apagado->Float({{0, 0}}, AlfaDe(arriba));
    apagado->Float({{0, 0}}, AlfaDe(abajo));
    auto& animator = objeto.AddComponent<engine::Animator>();
    animator.AddState("Apagado", apagado).AddState("Turno1", fundido("Turno1", 0, 1)).AddState("Turno2", fundido("Turno2", 1, 0));
    animator.AddParameter("turno", engine::ParameterType::Int);
    using Mode = engine::AnimatorCondition::Mode;
    // An int keeps its value where a trigger is used up, so the glow follows the last turn set; a
    // value other than 1 or 2 starts no fade.
    animator.AddAnyStateTransition("Turno1", {{"turno", Mode::Equals, 1}})
        .AddAnyStateTransition("Turno2", {{"turno", Mode::Equals, 2}});
}

}  // namespace duo::slaps
