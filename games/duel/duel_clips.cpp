/*
 * Builds the duel's animation clips from keyframes and gives each animated object an Animator to
 * play them. The gunslinger's three clips key the same set of properties, so a pose does not
 * depend on the state it came from. Effects have a single state that plays when their object is
 * activated; the muzzle flash and the dust also switch their object off at the end. Rest positions
 * are read while the clips are built, so the hat and the dust clouds must be in place before these
 * functions are called.
 */
#include "games/duel/duel_clips.hpp"

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

namespace duo::duel {

namespace {

using engine::AnimationClip;
using engine::Interpolation;
using glm::vec3;

// At 0 the arm points straight at the other player.
constexpr float kBrazoEnCadera = -160;  // degrees: the gun at the hip, pointing back past the hip

vec3 Giro(float grados) { return {0, 0, grados}; }

// Keeps a Ref and tests it at each call, so a clip that outlives its image writes nothing. Only
// the alpha changes; the tint stays.
std::function<void(const float&)> OpacidadDe(engine::Image& imagen) {
    engine::Ref<engine::Image> ref(imagen);
    return [ref](const float& a) {
        if (ref) ref->color.a = a;
    };
}

// Every track that a clip of the gunslinger moves, at rest: each clip starts from here.
void Reposo(AnimationClip& clip, const PartesTirador& partes, vec3 sombrero) {
    // A single key holds its value for the whole clip. The arm's angle and the body's scale are
    // not set here: a clip that uses Reposo must key both itself.
    clip.LocalPosition(partes.cuerpo, {{0, vec3(0)}});
    clip.LocalEuler(partes.cuerpo, {{0, vec3(0)}});
    clip.LocalPosition(partes.sombrero, {{0, sombrero}});
    clip.LocalEuler(partes.sombrero, {{0, vec3(0)}});
    clip.LocalScale(partes.sombrero, {{0, vec3(1)}});
    clip.LocalEuler(partes.mano, {{0, vec3(0)}});
}

std::shared_ptr<AnimationClip> Listo(const PartesTirador& partes, vec3 sombrero) {
    // Loops, so the first and last keys are equal; otherwise the arm or the body would jump every
    // 1.6 s.
    auto clip = std::make_shared<AnimationClip>("Listo", 1.6f, true);
    Reposo(*clip, partes, sombrero);
    // The fingers twitch over the holster.
    clip->LocalEuler(partes.brazo,
                     {{0, Giro(kBrazoEnCadera)}, {0.8f, Giro(kBrazoEnCadera + 5)}, {1.6f, Giro(kBrazoEnCadera)}},
                     Interpolation::Smooth);
    clip->LocalScale(partes.cuerpo, {{0, vec3(1)}, {0.8f, vec3(1.015f)}, {1.6f, vec3(1)}}, Interpolation::Smooth);
    return clip;
}

// The arm swings from -160 to 6 degrees in 0.07 s, settles on 0, kicks to 12 and comes back. The
// body lunges 14 forward, is pushed back to 2 and rests at 8.
std::shared_ptr<AnimationClip> Disparo(const PartesTirador& partes, vec3 sombrero) {
    auto clip = std::make_shared<AnimationClip>("Disparo", 0.3f);
    Reposo(*clip, partes, sombrero);
    // Up in a tenth of a second, the kick of the shot, and the aim held.
    clip->LocalEuler(
        partes.brazo,
        {{0, Giro(kBrazoEnCadera)}, {0.07f, Giro(6)}, {0.1f, Giro(0)}, {0.14f, Giro(12)}, {0.3f, Giro(0)}});
    clip->LocalPosition(partes.cuerpo, {{0, vec3(0)}, {0.1f, {0, 14, 0}}, {0.15f, {0, 2, 0}}, {0.3f, {0, 8, 0}}});
    // Listo may have left the body up to 1.5% larger.
    clip->LocalScale(partes.cuerpo, {{0, vec3(1)}});
    return clip;
}

// Keys the same properties as Reposo, but moving. The last key is at 0.45 s and the clip does not
// loop, so the fallen pose stays.
std::shared_ptr<AnimationClip> Caido(const PartesTirador& partes, vec3 sombrero) {
    auto clip = std::make_shared<AnimationClip>("Caido", 0.6f);
    // Knocked back and twisted by the shot, the arms gone limp.
    clip->LocalPosition(partes.cuerpo, {{0, vec3(0)}, {0.3f, {0, -60, 0}}}, Interpolation::Smooth);
    clip->LocalEuler(partes.cuerpo, {{0, vec3(0)}, {0.3f, Giro(28)}}, Interpolation::Smooth);
    clip->LocalScale(partes.cuerpo, {{0, vec3(1)}});
    clip->LocalEuler(partes.brazo, {{0, Giro(-40)}, {0.3f, Giro(-100)}});
    clip->LocalEuler(partes.mano, {{0, vec3(0)}, {0.3f, Giro(40)}});
    // The hat flies off to the side and lands in the dust, leaving the head bare.
    clip->LocalPosition(partes.sombrero, {{0, sombrero}, {0.45f, sombrero + vec3(-200, 30, 0)}}, Interpolation::Smooth);
    clip->LocalEuler(partes.sombrero, {{0, vec3(0)}, {0.45f, Giro(250)}});
    // Seen from above, growing to 1.15 reads as the hat rising and shrinking to 0.9 as it landing.
    clip->LocalScale(partes.sombrero, {{0, vec3(1)}, {0.2f, vec3(1.15f)}, {0.45f, vec3(0.9f)}});
    return clip;
}

}  // namespace

engine::Animator& AnimarTirador(engine::GameObject& tirador, const PartesTirador& partes) {
    // The clips set the hat's position from this value, so moving the hat later has no lasting
    // effect.
    const vec3 sombrero = partes.sombrero.transform().localPosition();
    auto& animator = tirador.AddComponent<engine::Animator>();
    animator.AddParameter("disparar", engine::ParameterType::Trigger)
        .AddParameter("morir", engine::ParameterType::Trigger)
        .AddParameter("reiniciar", engine::ParameterType::Trigger);
    animator.AddState("Listo", Listo(partes, sombrero))
        .AddState("Disparo", Disparo(partes, sombrero))
        .AddState("Caido", Caido(partes, sombrero));
    // Disparo has no way out of its own: the aim is held until "morir" or "reiniciar".
    animator.AddTransition("Listo", "Disparo", {{"disparar"}})
        .AddAnyStateTransition("Caido", {{"morir"}})
        .AddAnyStateTransition("Listo", {{"reiniciar"}}, true);
    return animator;
}

// With `desde` below 1 the object grows past its size to 1.08 and settles; above 1.08 it shrinks
// onto its place.
void AnimarAparicion(engine::GameObject& objeto, float desde, bool tiempoReal) {
    auto clip = std::make_shared<AnimationClip>("Aparicion", 0.3f);
    clip->LocalScale(objeto, {{0, vec3(desde, desde, 1)}, {0.14f, vec3(1.08f, 1.08f, 1)}, {0.26f, vec3(1)}},
                     Interpolation::Smooth);
    auto& animator = objeto.AddComponent<engine::Animator>();
    // Real time keeps the pop moving while scaled time is stopped.
    if (tiempoReal) animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.AddState("Aparicion", clip);
}

void AnimarFogonazo(engine::GameObject& efecto, engine::Image& fogonazo, engine::Image& humo, engine::Image& estela) {
    auto clip = std::make_shared<AnimationClip>("Fogonazo", 0.7f);
    clip->LocalScale(fogonazo.gameObject(),
                     {{0, vec3(0.5f)}, {0.04f, vec3(1.3f)}, {0.1f, vec3(1.1f)}, {0.2f, vec3(0)}});
    clip->Float({{0, 0.95f}, {0.06f, 0.8f}, {0.18f, 0}}, OpacidadDe(estela));
    clip->LocalPosition(humo.gameObject(), {{0, vec3(0)}, {0.7f, {0, 80, 0}}});
    clip->LocalScale(humo.gameObject(), {{0, vec3(0.5f)}, {0.7f, vec3(1.5f)}});
    clip->Float({{0, 0}, {0.06f, 0.85f}, {0.7f, 0}}, OpacidadDe(humo));
    // Hiding the object at the end lets the next activation play the clip again. The smoke lasts
    // longest and sets the 0.7 s; flash and streak are gone by 0.2 s.
    clip->Active(efecto, {{0, true}, {0.7f, false}});
    auto& animator = efecto.AddComponent<engine::Animator>();
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.AddState("Fogonazo", clip);
    // Starts hidden, or the effect would play once as soon as it is built.
    efecto.SetActive(false);
}

void AnimarPolvo(engine::GameObject& efecto, const std::vector<engine::Image*>& nubes) {
    auto clip = std::make_shared<AnimationClip>("Polvo", 0.9f);
    for (engine::Image* nube : nubes) {
        // A cloud's own place gives its direction: one at (50, 0) drifts from (20, 0) to (80, 0),
        // and one at the origin would stay there.
        const vec3 desde = nube->transform().localPosition();
        clip->LocalPosition(nube->gameObject(), {{0, desde * 0.4f}, {0.9f, desde * 1.6f}}, Interpolation::Smooth);
        clip->LocalScale(nube->gameObject(), {{0, vec3(0.5f)}, {0.9f, vec3(1.3f)}});
        clip->Float({{0, 0.9f}, {0.9f, 0}}, OpacidadDe(*nube));
    }
    clip->Active(efecto, {{0, true}, {0.9f, false}});
    auto& animator = efecto.AddComponent<engine::Animator>();
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.AddState("Polvo", clip);
    efecto.SetActive(false);
}

engine::Animator& AnimarRadio(engine::GameObject& radio, engine::GameObject& caja, engine::Image& ondas) {
    auto quieta = std::make_shared<AnimationClip>("Quieta", 0.1f);
    quieta->LocalEuler(caja, {{0, vec3(0)}});
    quieta->Float({{0, 0}}, OpacidadDe(ondas));
    auto sonando = std::make_shared<AnimationClip>("Sonando", 1.1f);
    sonando->LocalEuler(
        caja,
        {{0, vec3(0)}, {0.08f, Giro(7)}, {0.16f, Giro(-7)}, {0.24f, Giro(5)}, {0.32f, Giro(-5)}, {0.4f, vec3(0)}});
    // Two waves of 0.55 s. The jump back to the small size comes between 0.55 and 0.56 s, when the
    // opacity has just reached 0, so it is hardly seen.
    sonando->LocalScale(ondas.gameObject(),
                        {{0, vec3(0.6f)}, {0.55f, vec3(1.2f)}, {0.56f, vec3(0.6f)}, {1.1f, vec3(1.2f)}});
    sonando->Float({{0, 1}, {0.55f, 0}, {0.56f, 1}, {1.1f, 0}}, OpacidadDe(ondas));
    auto& animator = radio.AddComponent<engine::Animator>();
    animator.AddParameter("anim0", engine::ParameterType::Trigger);
    animator.AddState("Quieta", quieta).AddState("Sonando", sonando);
    // A new "anim0" restarts the shake even while it plays. The way back to Quieta needs no
    // trigger and is taken after one full play.
    animator.AddAnyStateTransition("Sonando", {{"anim0"}}, true).AddTransition("Sonando", "Quieta", {}, true, 1);
    return animator;
}

}  // namespace duo::duel
