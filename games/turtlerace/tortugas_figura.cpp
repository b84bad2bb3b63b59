/*
 * Builds a whole turtle out of simple shapes, with its animation and particles, and returns the
 * controller that drives them. MakeTortuga places the parts under one object whose origin is on
 * the ground between the feet, then makes a resting clip and a trotting clip that move those same
 * parts, and wires them to the triggers Ctrl_Tortuga sets. The parts must exist and be in place
 * before the clips are made, because the clips refer to them and read the head's position. The
 * dust, sweat and confetti emitters are added last and handed to the controller.
 */
#include "games/turtlerace/tortugas_figura.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "frame/palette.hpp"
#include "games/turtlerace/ctrl_tortuga.hpp"
#include "games/turtlerace/tortugas_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace tortugas;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using engine::Transform;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPaso = 0.36f;     // seconds of one trot
constexpr float kRespiro = 1.8f;   // seconds of one breath
constexpr float kAnguloPata = 28;  // degrees either way of a trotting leg
constexpr float kCadera = 56;      // the hips' height over the feet

// The shapes share one sorting order, so the order in which they are created matters to how they
// overlap.
ShapeRenderer& Forma(Transform& parent, const std::string& name, vec2 at, ShapeKind kind, vec2 size, Color color,
                     float corner = 0) {
    ShapeRenderer& shape = AddShape(parent, name, at, kind, size, color, look::kOrdenTortuga);
    shape.cornerRadius = corner;
    return shape;
}

// Corners every 60 degrees from (radio, 0), so the plate is 2 * radio wide with flat edges above
// and below.
std::vector<vec2> Hexagono(float radio) {
    std::vector<vec2> points;
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 3 * static_cast<float>(i);
        points.push_back(radio * vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// A leg hanging from its hip, with its foot pointing forward; it swings about the hip.
GameObject& Pata(Transform& tortuga, const std::string& name, float x, Color piel) {
    GameObject& cadera = MakeChild(tortuga, name, vec2(x, kCadera));
    Forma(cadera.transform(), "Pierna", {0, -24}, ShapeKind::RoundedRect, {34, 52}, piel, 15);
    // The foot is centred 48 below the hip and is 16 high, so its sole is 56 below: exactly
    // kCadera, which puts it on the ground at y 0.
    Forma(cadera.transform(), "Pie", {7, -48}, ShapeKind::RoundedRect, {42, 16}, piel, 8);
    return cadera;
}

// The two head parts that the clips move separately.
struct Cabeza {
    GameObject& cabeza;
    GameObject& ojo;  // blinks
};

Cabeza HacerCabeza(Transform& cuerpo, Color colorLado) {
    GameObject& cabeza = MakeChild(cuerpo, "Cabeza", vec2(118, kCadera + 30));
    Transform& c = cabeza.transform();
    Forma(c, "Cara", {0, 0}, ShapeKind::Circle, {76, 64}, look::kPiel);
    Forma(c, "Mejilla", {6, -12}, ShapeKind::Circle, {16, 12}, Color::Hex(0xff8fab, 0.45f));
    Forma(c, "Boca", {25, -14}, ShapeKind::RoundedRect, {18, 5}, look::kPupila, 2.5f);
    // The eye is an object of its own so that one vertical squash closes the white, the pupil and
    // the glint together.
    GameObject& ojo = MakeChild(c, "Ojo", vec2(15, 8));
    Forma(ojo.transform(), "Blanco", {0, 0}, ShapeKind::Circle, {25, 25}, look::kOjo);
    Forma(ojo.transform(), "Pupila", {4, 0}, ShapeKind::Circle, {13, 13}, look::kPupila);
    Forma(ojo.transform(), "Brillo", {6, 3}, ShapeKind::Circle, {5, 5}, look::kOjo);
    // The sweatband, knotted at the back.
    Forma(c, "NudoCinta", {-38, 16}, ShapeKind::RoundedRect, {16, 22}, colorLado, 6)
        .transform()
        .SetLocalEulerAngles({0, 0, 25});
    Forma(c, "Cinta", {-2, 20}, ShapeKind::RoundedRect, {66, 13}, colorLado, 6);
    return {cabeza, ojo};
}

void Concha(Transform& cuerpo, Side side, Color colorLado) {
    const Color oscuro = Color::Lerp(colorLado, Color::Black(), 0.35f);
    const Color claro = Color::Lerp(colorLado, Color::White(), 0.25f);
    std::vector<vec2> cupula;
    // Thirteen points along half an ellipse, from (100, 56) over the top at (0, 148) to (-100,
    // 56). The polygon closes along the flat base.
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi * static_cast<float>(i) / 12;
        cupula.push_back({100 * std::cos(a), kCadera + 92 * std::sin(a)});
    }
    ShapeRenderer& domo = Forma(cuerpo, "Concha", {0, 0}, ShapeKind::Polygon, {1, 1}, colorLado);
    domo.points = cupula;
    domo.outlineWidth = 5;
    domo.outlineColor = oscuro;
    // Each plate packs its centre in x and y and its hexagon's radius in z.
    for (const vec3 placa : {vec3(0, kCadera + 46, 27), vec3(-57, kCadera + 30, 21), vec3(57, kCadera + 30, 21)}) {
        ShapeRenderer& hexagono = Forma(cuerpo, "Placa", vec2(placa), ShapeKind::Polygon, {1, 1}, claro);
        hexagono.points = Hexagono(placa.z);
        hexagono.outlineWidth = 3;
        hexagono.outlineColor = oscuro;
    }
    const vec2 centro{0, kCadera + 46};
    if (side == Side::Bottom) {
        ShapeRenderer& simbolo = Forma(cuerpo, "Simbolo", centro, ShapeKind::Polygon, {1, 1}, Color::White());
        simbolo.points = {{0, 14}, {-13, -9}, {13, -9}};
    } else {
        Forma(cuerpo, "Simbolo", centro, ShapeKind::RoundedRect, {22, 22}, Color::White(), 3);
    }
    // Made last to cover the dome's flat base: it spans heights 46 to 70 and sticks out 13 on
    // either side of the shell.
    Forma(cuerpo, "Borde", {0, kCadera + 2}, ShapeKind::RoundedRect, {226, 24}, oscuro, 12);
}

// The common set-up of the three emitters. `giro` turns the spray anticlockwise from straight up,
// so a positive angle leans it backwards. With playOnAwake off they wait for Ctrl_Tortuga, and
// with looping on they last until stopped.
engine::ParticleSystem& Particulas(Transform& tortuga, const std::string& name, vec2 at, float giro) {
    GameObject& emisor = MakeChild(tortuga, name, at);
    emisor.transform().SetLocalEulerAngles({0, 0, giro});
    auto& ps = emisor.AddComponent<engine::ParticleSystem>();
    ps.sortingOrder = look::kOrdenParticulas;
    ps.looping = true;
    ps.playOnAwake = false;
    return ps;
}

void Polvo(engine::ParticleSystem& ps) {
    ps.duration = 1;
    ps.rateOverTime = 36;
    ps.bursts = {{0, 8}};
    ps.startSpeed = {0.8f, 2.2f};
    ps.startLifetime = {0.35f, 0.7f};
    ps.startSize = {0.14f, 0.3f};
    ps.startColor = look::kPolvo;
    ps.startColorAlt = look::kPolvoAlt;
    ps.spreadDegrees = 50;
    ps.shapeRadius = 0.12f;
}

// In an inverted lane the turtle's feet point up the screen, so the gravity's sign flips and the
// drops still fall towards its own ground.
void Sudor(engine::ParticleSystem& ps, bool invertida) {
    ps.duration = 1;
    ps.rateOverTime = 12;
    ps.bursts = {{0, 4}};
    ps.startSpeed = {1.0f, 1.8f};
    ps.startLifetime = {0.35f, 0.6f};
    ps.startSize = {0.07f, 0.12f};
    ps.startColor = look::kSudor;
    ps.startColorAlt = look::kSudorAlt;
    ps.spreadDegrees = 70;
    ps.gravityModifier = invertida ? -0.35f : 0.35f;  // world gravity pulls down the screen
}

// Confetti in the side's colour and gold, thrown up over the finish line and falling back.
void Confeti(engine::ParticleSystem& ps, Color color, bool invertida) {
    // Undoes the looping set by Particulas. The amount is not set here: Ctrl_Tortuga::Celebrar
    // emits it in one go.
    ps.looping = false;
    ps.bursts = {};
    ps.startSpeed = {3.5f, 6.5f};
    ps.startLifetime = {0.9f, 1.4f};
    ps.startSize = {0.14f, 0.26f};
    ps.startColor = color;
    ps.startColorAlt = look::kSol;
    ps.spreadDegrees = 80;
    ps.gravityModifier = invertida ? -0.6f : 0.6f;
    ps.look = engine::ParticleSystem::Look::Square;
}

// "Parada": the legs at rest, the shell breathing, a blink near the end of each breath.
engine::ClipRef ClipParada(const std::vector<GameObject*>& patas, GameObject& cuerpo, GameObject& cabeza,
                           GameObject& ojo) {
    auto clip = std::make_shared<engine::AnimationClip>("parada", kRespiro, true);
    // Both clips key the same properties of the same parts, even those that stay constant here.
    // Each state thus sets its full pose, and a leg or tilt caught in mid-trot goes back to rest.
    // A property added to one clip belongs in the other too.
    for (GameObject* pata : patas) clip->LocalEuler(*pata, {{0, vec3(0)}, {kRespiro, vec3(0)}});
    clip->LocalPosition(cuerpo, {{0, vec3(0)}, {kRespiro, vec3(0)}});
    clip->LocalEuler(cuerpo, {{0, vec3(0)}, {kRespiro, vec3(0)}});
    // The body's origin is on the ground, so the stretch raises the shell's top, at 148, by about
    // 3.7 and leaves the ground line where it is.
    clip->LocalScale(cuerpo, {{0, vec3(1)}, {kRespiro / 2, vec3(1, 1.025f, 1)}, {kRespiro, vec3(1)}},
                     engine::Interpolation::Smooth);
    // Position keys are absolute, not offsets, so they start from where the head was placed, (118,
    // 86). Keys around zero would drop it to the body's origin.
    const vec3 cabezaEn = cabeza.transform().localPosition();
    clip->LocalPosition(cabeza, {{0, cabezaEn}, {kRespiro / 2, cabezaEn + vec3(0, 3, 0)}, {kRespiro, cabezaEn}},
                        engine::Interpolation::Smooth);
    clip->LocalEuler(cabeza, {{0, vec3(0)}, {kRespiro, vec3(0)}});
    // The lid closes and opens between 1.45 and 1.6 seconds. These times are fixed, so kRespiro
    // has to stay above 1.6 for the keys to remain in order.
    clip->LocalScale(ojo,
                     {{0, vec3(1)}, {1.45f, vec3(1)}, {1.52f, vec3(1, 0.1f, 1)}, {1.6f, vec3(1)}, {kRespiro, vec3(1)}});
    return clip;
}

// "Corriendo": a trot, the diagonal legs together, the shell bobbing twice a trot and the head nodding.
engine::ClipRef ClipCorriendo(const std::vector<GameObject*>& patas, GameObject& cuerpo, GameObject& cabeza,
                              GameObject& ojo) {
    auto clip = std::make_shared<engine::AnimationClip>("corriendo", kPaso, true);
    for (std::size_t i = 0; i < patas.size(); ++i) {
        // Even and odd legs swing in opposite phase: an even one goes from -28 to 28 degrees in
        // 0.18 seconds and back by 0.36. Which legs pair up depends on the order of `patas`. The
        // last key repeats the first, so the loop has no jump.
        const float a = (i % 2 == 0 ? 1.0f : -1.0f) * kAnguloPata;
        clip->LocalEuler(*patas[i], {{0, vec3(0, 0, -a)}, {kPaso / 2, vec3(0, 0, a)}, {kPaso, vec3(0, 0, -a)}},
                         engine::Interpolation::Smooth);
    }
    // The body is highest at 0.09 and 0.27 seconds, as the legs pass the vertical, and lowest when
    // they are spread.
    const float q = kPaso / 4;
    clip->LocalPosition(cuerpo,
                        {{0, vec3(0)}, {q, vec3(0, 6, 0)}, {2 * q, vec3(0)}, {3 * q, vec3(0, 6, 0)}, {kPaso, vec3(0)}},
                        engine::Interpolation::Smooth);
    clip->LocalEuler(cuerpo, {{0, vec3(0, 0, -2)}, {kPaso / 2, vec3(0, 0, 2)}, {kPaso, vec3(0, 0, -2)}});
    clip->LocalScale(cuerpo, {{0, vec3(1)}, {kPaso, vec3(1)}});
    const vec3 cabezaEn = cabeza.transform().localPosition();
    // The head is held 4 forward for the whole trot.
    clip->LocalPosition(cabeza, {{0, cabezaEn + vec3(4, 0, 0)}, {kPaso, cabezaEn + vec3(4, 0, 0)}});
    clip->LocalEuler(cabeza, {{0, vec3(0, 0, -5)}, {kPaso / 2, vec3(0, 0, 5)}, {kPaso, vec3(0, 0, -5)}});
    clip->LocalScale(ojo, {{0, vec3(1)}, {kPaso, vec3(1)}});
    return clip;
}

}  // namespace

// Adds the turtle to `carril`, its feet at kSueloTortuga. `side` picks the colour, symbol and
// name, while `invertida` only changes the particles' gravity.
Ctrl_Tortuga& MakeTortuga(Transform& carril, Side side, bool invertida) {
    const Color colorLado = side == Side::Bottom ? palette::kBottom : palette::kTop;
    GameObject& tortuga = MakeChild(carril, side == Side::Bottom ? "TortugaAbajo" : "TortugaArriba",
                                    vec2(look::kXTortuga, look::kSueloTortuga));
    Transform& t = tortuga.transform();
    Forma(t, "Sombra", {6, 0}, ShapeKind::Circle, {236, 26}, look::kSombra);
    // Back to front: the far legs, the tail, the body with its head and shell, the near legs.
    GameObject& lejosAtras = Pata(t, "PataLejosAtras", -50, look::kPielOscura);
    GameObject& lejosDelante = Pata(t, "PataLejosDelante", 60, look::kPielOscura);
    // The head and shell hang from the body and follow its bob and tilt; the legs hang from the
    // turtle, so their hips stay put.
    GameObject& cuerpo = MakeChild(t, "Cuerpo");
    Transform& c = cuerpo.transform();
    Forma(c, "Cola", {0, 0}, ShapeKind::Polygon, {1, 1}, look::kPiel).points = {
        {-96, kCadera + 14}, {-132, kCadera - 2}, {-96, kCadera - 4}};
    Forma(c, "Cuello", {92, kCadera + 14}, ShapeKind::RoundedRect, {60, 36}, look::kPiel, 18);
    const Cabeza cabeza = HacerCabeza(c, colorLado);
    Concha(c, side, colorLado);
    GameObject& cercaAtras = Pata(t, "PataCercaAtras", -72, look::kPiel);
    GameObject& cercaDelante = Pata(t, "PataCercaDelante", 40, look::kPiel);
    // Not in drawing order: ClipCorriendo pairs even and odd places, so near front goes with far
    // hind, and near hind with far front. Another order would break the diagonal trot.
    const std::vector<GameObject*> patas{&cercaDelante, &cercaAtras, &lejosAtras, &lejosDelante};

    auto& anim = tortuga.AddComponent<engine::Animator>();
    // These names must match the strings Ctrl_Tortuga sets and resets.
    anim.AddParameter("correr", engine::ParameterType::Trigger).AddParameter("parar", engine::ParameterType::Trigger);
    anim.AddState("Parada", ClipParada(patas, cuerpo, cabeza.cabeza, cabeza.ojo))
        .AddState("Corriendo", ClipCorriendo(patas, cuerpo, cabeza.cabeza, cabeza.ojo));
    anim.AddTransition("Parada", "Corriendo", {{"correr"}}).AddTransition("Corriendo", "Parada", {{"parar"}});

    auto& ctrl = tortuga.AddComponent<Ctrl_Tortuga>();
    ctrl.anim = anim;
    // The dust flies back and up from the hind feet, the sweat back and up off the head.
    engine::ParticleSystem& polvo = Particulas(t, "Polvo", {-86, 8}, 62);
    Polvo(polvo);
    // Just over the head, whose top is at 118 while the emitter is at 122.
    engine::ParticleSystem& sudor = Particulas(t, "Sudor", {128, kCadera + 66}, 30);
    Sudor(sudor, invertida);
    // The confetti from the nose, where the finish line is when the race is won.
    engine::ParticleSystem& confeti = Particulas(t, "Confeti", {look::kNarizTortuga - look::kXTortuga, kCadera}, 0);
    Confeti(confeti, colorLado, invertida);
    ctrl.partPolvo = polvo;
    ctrl.partSudor = sudor;
    ctrl.partConfeti = confeti;
    return ctrl;
}

}  // namespace duo
