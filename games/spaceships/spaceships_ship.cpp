// The ships and the computer's detector (see spaceships_actors.hpp).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/spaceships/ctrl_asteroide_3d.hpp"
#include "games/spaceships/ctrl_nave.hpp"
#include "games/spaceships/ctrl_naves_ia_detector.hpp"
#include "games/spaceships/spaceships_actors.hpp"
#include "games/spaceships/spaceships_layout.hpp"
#include "games/spaceships/spaceships_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace naves;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

namespace {

// casco fills the hull and oscuro the wings. claro is the light accent, used for the outlines, the
// stripe, the shield, the flame's second colour and the explosion's sparks.
struct Colores {
    Color casco, oscuro, claro;
};

Colores ColoresDe(int numJugador) {
    return numJugador == 1 ? Colores{palette::kTop, look::kArribaOscuro, look::kArribaClaro}
                           : Colores{palette::kBottom, look::kAbajoOscuro, look::kAbajoClaro};
}

// The ship's outline pointing up (+y), mirrored about the y axis.
const std::vector<vec2> kCasco{{0, 0.9f},       {0.2f, 0.45f},  {0.3f, -0.3f}, {0.2f, -0.58f},
                               {-0.2f, -0.58f}, {-0.3f, -0.3f}, {-0.2f, 0.45f}};
// Only the right wing is written out; Espejo derives the left one from it.
const std::vector<vec2> kAlaDerecha{{0.24f, 0.1f}, {0.86f, -0.42f}, {0.82f, -0.66f}, {0.27f, -0.46f}};

// Negating x alone would reverse the direction in which the outline is wound, so the points are
// also walked backwards to keep it. The wing's last point (0.27, -0.46) becomes the first one,
// (-0.27, -0.46).
std::vector<vec2> Espejo(const std::vector<vec2>& points) {
    std::vector<vec2> out;
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back({-it->x, it->y});
    return out;
}

// The points are taken by value, so moving them into the shape leaves the caller's list whole.
// kCasco depends on this, as it is used for both the hull and the flash of each ship.
ShapeRenderer& Poligono(engine::Transform& parent, const std::string& name, std::vector<vec2> points, Color color,
                        int order) {
    ShapeRenderer& shape = AddShape(parent, name, vec2(0, 0), ShapeKind::Polygon, {1, 1}, color, order);
    shape.points = std::move(points);
    return shape;
}

// Makes a setter for an animation track that changes the shape's alpha and leaves its colour
// alone. It holds a Ref, so it does nothing once the shape is gone.
std::function<void(const float&)> Alfa(ShapeRenderer& shape) {
    engine::Ref<ShapeRenderer> ref(shape);
    return [ref](const float& a) {
        if (ref) ref->color.a = a;
    };
}

// The drawn ship, with its red flash and its "impacto" animation (a shake and the flash, 0.35 s).
GameObject& Dibujo(engine::Transform& nave, const Colores& c, engine::Ref<engine::Animator>& animator) {
    // The drawing is a child of its own so that the shake moves it alone; the collider sits on the
    // parent and stays where it is.
    GameObject& dibujo = MakeChild(nave, "Nave");
    engine::Transform& d = dibujo.transform();
    for (const auto& ala : {kAlaDerecha, Espejo(kAlaDerecha)}) {
        ShapeRenderer& shape = Poligono(d, "Ala", ala, c.oscuro, look::kOrdenAlas);
        shape.outlineWidth = 0.04f;
        shape.outlineColor = c.claro;
    }
    ShapeRenderer& casco = Poligono(d, "Casco", kCasco, c.casco, look::kOrdenCasco);
    casco.outlineWidth = 0.05f;
    casco.outlineColor = c.claro;
    AddShape(d, "Franja", vec2(0, -0.2f), ShapeKind::RoundedRect, {0.12f, 0.5f}, c.claro, look::kOrdenCabina)
        .cornerRadius = 0.05f;
    AddShape(d, "Cabina", vec2(0, 0.3f), ShapeKind::Circle, {0.24f, 0.42f}, look::kCabina, look::kOrdenCabina);
    AddShape(d, "Tobera", vec2(0, -0.62f), ShapeKind::RoundedRect, {0.34f, 0.14f}, look::kMotor, look::kOrdenMotor)
        .cornerRadius = 0.04f;

    GameObject& chorro = MakeChild(d, "Motor", vec2(0, -0.7f));
    chorro.transform().SetLocalEulerAngles({0, 0, 180});  // the flame blows backwards
    auto& llama = chorro.AddComponent<engine::ParticleSystem>();
    llama.looping = true;
    // Clearing the bursts leaves the steady rate as the only source. At 45 particles a second
    // living 0.12 to 0.24 s, about eight are alive at a time.
    llama.bursts.clear();
    llama.rateOverTime = 45;
    llama.spreadDegrees = 20;
    llama.startLifetime = {0.12f, 0.24f};
    llama.startSpeed = {2, 3.2f};
    llama.startSize = {0.12f, 0.24f};
    llama.startColor = look::kLlama;
    llama.startColorAlt = c.claro;
    llama.sortingOrder = look::kOrdenMotor;

    // The flash repeats the hull's outline in red, in front of the other parts of the ship, and
    // stays invisible until the animation raises its alpha.
    ShapeRenderer& destello = Poligono(d, "Destello", kCasco, look::kDestello.WithAlpha(0), look::kOrdenDestello);
    // The rest state pins the drawing at zero offset and the flash at alpha 0. The impact clip
    // ends on those same values, so going back to rest shows no jump.
    auto quieto = std::make_shared<AnimationClip>("nave quieto", 0.1f);
    quieto->LocalPosition(dibujo, {{0, vec3(0)}}).Float({{0, 0.0f}}, Alfa(destello));
    auto golpe = std::make_shared<AnimationClip>("nave impacto", 0.35f);
    // The shake swings from side to side and dies down, with x going 0.14, -0.12, 0.08, -0.04 and
    // 0, while the flash fades from 0.85 to nothing over the same 0.35 s.
    golpe
        ->LocalPosition(dibujo, {{0, vec3(0)},
                                 {0.05f, vec3(0.14f, 0, 0)},
                                 {0.11f, vec3(-0.12f, 0.05f, 0)},
                                 {0.18f, vec3(0.08f, -0.04f, 0)},
                                 {0.26f, vec3(-0.04f, 0, 0)},
                                 {0.35f, vec3(0)}})
        .Float({{0, 0.85f}, {0.35f, 0.0f}}, Alfa(destello));
    const engine::AnimatorCondition impacto{"impacto"};
    auto& anim = dibujo.AddComponent<engine::Animator>();
    // The trigger can start the impact from any state. The way back has no condition and waits for
    // the end of the clip.
    anim.AddParameter("impacto", engine::ParameterType::Trigger)
        .AddState("Quieto", quieto)
        .AddState("Impacto", golpe)
        .AddAnyStateTransition("Impacto", {impacto}, true)
        .AddTransition("Impacto", "Quieto", {}, true, 1);
    // Handed out through the reference parameter so that the ship can fire the trigger later.
    animator = anim;
    return dibujo;
}

// The shield: a translucent bubble with a bright rim, popping up each time it shows, then shimmering.
GameObject& Escudo(engine::Transform& nave, const Colores& c) {
    GameObject& escudo = MakeChild(nave, "Escudo");
    engine::Transform& e = escudo.transform();
    // Shapes are sized by their full width, so the radius of 1.2 becomes 2.4 here, and the inner
    // ring is 0.8 x 2.4 = 1.92 wide.
    const float d = 2 * kRadioEscudo;
    ShapeRenderer& burbuja =
        AddShape(e, "Burbuja", vec2(0, 0), ShapeKind::Circle, {d, d}, c.claro.WithAlpha(0.2f), look::kOrdenEscudo);
    ShapeRenderer& borde = AddShape(e, "Borde", vec2(0, 0), ShapeKind::Ring, {d, d}, c.claro, look::kOrdenEscudo);
    borde.ringThickness = 0.09f;
    ShapeRenderer& interior = AddShape(e, "Interior", vec2(0, 0), ShapeKind::Ring, {0.8f * d, 0.8f * d},
                                       look::kCabina.WithAlpha(0.35f), look::kOrdenEscudo);
    interior.ringThickness = 0.03f;

    auto aparecer = std::make_shared<AnimationClip>("escudo aparece", 0.16f);
    // The bubble grows from 0.55 past its size to 1.1 and settles at 1, while its alpha drops from
    // 0.6 to 0.2.
    aparecer->LocalScale(escudo, {{0, vec3(0.55f, 0.55f, 1)}, {0.1f, vec3(1.1f, 1.1f, 1)}, {0.16f, vec3(1)}})
        .Float({{0, 0.6f}, {0.16f, 0.2f}}, Alfa(burbuja));
    // The loop begins and ends at scale 1 and bubble alpha 0.2, exactly where the pop leaves off,
    // so neither the change of state nor the repeat is visible.
    auto brillo = std::make_shared<AnimationClip>("escudo brilla", 0.9f, true);
    brillo->LocalScale(escudo, {{0, vec3(1)}, {0.45f, vec3(1.03f, 1.03f, 1)}, {0.9f, vec3(1)}})
        .Float({{0, 0.2f}, {0.45f, 0.3f}, {0.9f, 0.2f}}, Alfa(burbuja))
        .Float({{0, 0.35f}, {0.45f, 0.6f}, {0.9f, 0.35f}}, Alfa(interior));
    escudo.AddComponent<engine::Animator>()
        .AddState("Aparece", aparecer)
        .AddState("Brilla", brillo)
        .AddTransition("Aparece", "Brilla", {}, true, 1);
    // The shield starts lowered; its parts and animator are ready beforehand, so raising it needs
    // no new objects.
    escudo.SetActive(false);
    return escudo;
}

// The explosion of a destroyed ship: a flash, fire, sparks and slow smoke, inactive until then.
GameObject& Explosion(engine::Transform& nave, const Colores& c) {
    // The explosion is a sibling of the drawing and the shield, not a child of either, so it can
    // play while both are hidden.
    GameObject& explosion = MakeChild(nave, "Explosion");
    engine::Transform& x = explosion.transform();
    engine::ParticleSystem& destello = CapaParticulas(x, "Destello");
    destello.duration = 0.3f;
    // A burst is a time and a number of particles: four large, nearly still ones at once, which
    // together make the flash.
    destello.bursts = {{0, 4}};
    destello.startSpeed = {0, 0.4f};
    destello.startLifetime = {0.2f, 0.3f};
    destello.startSize = {1.6f, 2.4f};
    destello.startColor = Color(1, 1, 1, 0.9f);
    destello.startColorAlt = Color::Hex(0xfff3b0, 0.9f);
    engine::ParticleSystem& fuego = CapaParticulas(x, "Fuego");
    fuego.duration = 0.6f;
    fuego.bursts = {{0, 60}};
    fuego.startSpeed = {1, 4.5f};
    fuego.startLifetime = {0.5f, 1.1f};
    fuego.startSize = {0.25f, 0.55f};
    fuego.startColor = Color::Hex(0xffd23f);
    fuego.startColorAlt = Color::Hex(0xff5a1f);
    engine::ParticleSystem& chispas = CapaParticulas(x, "Chispas");
    chispas.duration = 0.4f;
    chispas.bursts = {{0, 40}};
    chispas.look = engine::ParticleSystem::Look::Spark;
    chispas.startSpeed = {4, 9};
    chispas.startLifetime = {0.3f, 0.8f};
    chispas.startSize = {0.06f, 0.12f};
    chispas.startColor = c.claro;
    chispas.startColorAlt = Color::White();
    engine::ParticleSystem& humo = CapaParticulas(x, "Humo");
    humo.duration = 2;
    // The smoke waits 0.15 s so that the flash and the fire are seen first. Its last particles can
    // live until 0.15 + 2.2 = 2.35 s, longer than any other layer, so the explosion needs that
    // long to play out.
    humo.bursts = {{0.15f, 24}};
    humo.startSpeed = {0.3f, 1.2f};
    humo.startLifetime = {1.2f, 2.2f};
    humo.startSize = {0.4f, 0.8f};
    humo.startColor = Color::Hex(0x4a5060, 0.8f);
    humo.startColorAlt = Color::Hex(0x262b36, 0.8f);
    explosion.SetActive(false);
    return explosion;
}

}  // namespace

// Creates the ship under mundo with its tag, layer, place and trigger circle, then adds the
// Ctrl_Nave and fills in its parts, prefabs and bar colours. The game, the centre, the HUD parts
// and the detector are not set here and have to be supplied by the caller afterwards.
Ctrl_Nave& MakeNave(engine::Transform& mundo, int numJugador) {
    const bool arriba = numJugador == 1;
    const Colores c = ColoresDe(numJugador);
    GameObject& objeto = mundo.gameObject().scene().CreateObject("Nave" + std::to_string(numJugador), &mundo);
    // The tag comes from the asteroid's class, so both sides share one constant and cannot drift
    // apart.
    objeto.SetTag(Ctrl_Asteroide3D::kTagNave);
    objeto.SetLayer(kCapaNave);
    objeto.transform().SetLocalPosition({0, arriba ? kDistanciaNave : -kDistanciaNave, 0});
    // The turn applies to the children as well, so the drawing, flame and shield are made the same
    // way for both ships.
    if (arriba) objeto.transform().SetLocalEulerAngles({0, 0, 180});  // both point at the spawn point
    auto& circulo = objeto.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioNave);
    // As a trigger the circle reports contacts but pushes nothing, so an asteroid's hit does not
    // shove the ship.
    circulo.SetIsTrigger(true);

    auto& nave = objeto.AddComponent<Ctrl_Nave>();
    nave.numJugador = numJugador;
    engine::Transform& t = objeto.transform();
    // Dibujo writes the animator straight into the component, which is why Ctrl_Nave has to be
    // added before the drawing is made.
    nave.goNave = Dibujo(t, c, nave.impactoAnimator);
    nave.goEscudo = Escudo(t, c);
    nave.goParticulas = Explosion(t, c);
    nave.pfParticulasImpacto = PrefabParticulasImpacto();
    nave.pfParticulasAsteroide = PrefabParticulasAsteroide();
    nave.colorBarra = look::kEnergia;
    nave.colorBarraBaja = look::kEnergiaBaja;
    return nave;
}

// The detector is a child, so it goes where the ship goes, but it is a separate object because it
// needs a layer and a circle of its own. At radius 2.26 it meets an asteroid of radius 0.5 when
// the centres are 2.76 apart, and the ship's circle meets it at 1.25. At speed 5 that gives the
// computer about 0.3 s.
Ctrl_NavesIADetector& MakeDetectorIA(Ctrl_Nave& nave) {
    GameObject& objeto = MakeChild(nave.transform(), "DetectorIA");
    objeto.SetLayer(kCapaDetector);
    auto& circulo = objeto.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioDetector);
    circulo.SetIsTrigger(true);
    auto& detector = objeto.AddComponent<Ctrl_NavesIADetector>();
    // The link goes both ways, so the detector knows which ship it serves and the ship can reach
    // its detector.
    detector.naveIA = nave;
    nave.ctrlIA = detector;
    return detector;
}

}  // namespace duo
