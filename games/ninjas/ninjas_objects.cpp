// The spikes and the coin (see ninjas_actors.hpp).
#include <memory>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/ninjas/ctrl_moneda_ninjas.hpp"
#include "games/ninjas/ctrl_obj_ninjas.hpp"
#include "games/ninjas/ninjas_actors.hpp"
#include "games/ninjas/ninjas_layout.hpp"
#include "games/ninjas/ninjas_look.hpp"
#include "games/ninjas/ninjas_sounds.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace ninjas;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

namespace {

// What every lane object has: its tag, its layer, and a mover that waits switched off.
void ObjetoDeCalle(GameObject& raiz, const char* tag) {
    raiz.SetTag(tag);
    raiz.SetLayer(kCapaObjeto);
    // A clone inherits this state, so whoever puts it on a street has to switch the mover on.
    // Until then it stays where it is placed, and the match tests don't count it.
    raiz.AddComponent<Ctrl_ObjNinjas>().SetEnabled(false);
}

// Only the box touches anything; the shapes are picture. The root is the box's centre, so spikes
// placed at kYPinchosAbajo, -1.575, have their foot exactly on the pavement at -1.8.
void BuildPinchos(GameObject& raiz) {
    ObjetoDeCalle(raiz, Ctrl_ObjNinjas::kTagPinchos);
    auto& caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja.SetSize(kCajaPinchos);
    caja.SetIsTrigger(true);

    engine::Transform& t = raiz.transform();
    // The foot of the hit box, -0.225 from the root; the plate and the points are measured up from
    // it.
    const float pie = -kCajaPinchos.y / 2;
    AddShape(t, "Placa", vec2(0, pie + 0.04f), ShapeKind::RoundedRect, {0.58f, 0.08f}, look::kAceroOscuro,
             look::kOrdenObjeto)
        .cornerRadius = 0.03f;
    // Three points, the middle one the tallest; drawn a little wider than the hit box.
    for (const float x : {-0.18f, 0.0f, 0.18f}) {
        // The exact comparison is sound because x comes straight from the literals in the list.
        // The middle point is 0.45 tall, level with the top of the box, and the outer ones 0.36.
        const float alto = x == 0 ? kCajaPinchos.y : kCajaPinchos.y * 0.8f;
        ShapeRenderer& punta =
            AddShape(t, "Punta", vec2(0, 0), ShapeKind::Polygon, {1, 1}, look::kAcero, look::kOrdenObjeto);
        // The base starts 0.06 above the foot, inside the 0.08 thick plate, so no gap shows
        // between them.
        punta.points = {{x - 0.1f, pie + 0.06f}, {x + 0.1f, pie + 0.06f}, {x, pie + alto}};
        punta.outlineWidth = 0.025f;
        punta.outlineColor = look::kAceroOscuro;
    }
}

// The pick-up: a ring of gold sparks and a soft flash where the coin was.
void Destellos(GameObject& goPart) {
    // Sparks fly outwards while the second layer glows almost in place. A spark lives up to 0.5 s,
    // longer than the 0.3 s the layer lasts, so the coin object must outlive the pick-up by that
    // much for the effect to be seen whole.
    engine::ParticleSystem& chispas = CapaParticulas(goPart.transform(), "Chispas");
    chispas.duration = 0.3f;
    chispas.bursts = {{0, 16}};
    chispas.look = engine::ParticleSystem::Look::Spark;
    chispas.startSpeed = {1.5f, 3.5f};
    chispas.startLifetime = {0.25f, 0.5f};
    chispas.startSize = {0.05f, 0.1f};
    chispas.startColor = look::kOro;
    chispas.startColorAlt = Color::White();
    engine::ParticleSystem& brillo = CapaParticulas(goPart.transform(), "Brillo");
    brillo.duration = 0.2f;
    brillo.bursts = {{0, 2}};
    brillo.startSpeed = {0, 0.2f};
    brillo.startLifetime = {0.15f, 0.25f};
    brillo.startSize = {0.5f, 0.7f};
    brillo.startColor = look::kOro.WithAlpha(0.7f);
    brillo.startColorAlt = Color(1, 1, 1, 0.6f);
}

// Collider and scripts sit on the root, the picture and the pick-up effect on two children. That
// lets the picture turn, or be hidden, without disturbing the hit circle or the effect.
void BuildMoneda(GameObject& raiz) {
    ObjetoDeCalle(raiz, Ctrl_ObjNinjas::kTagMoneda);
    auto& circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioMoneda);
    circulo.SetIsTrigger(true);

    GameObject& dibujo = MakeChild(raiz.transform(), "Moneda");
    engine::Transform& d = dibujo.transform();
    // 0.46 across against a hit circle of 0.4, so the coin looks slightly larger than what a ninja
    // must touch.
    const float lado = 2.3f * kRadioMoneda;
    ShapeRenderer& disco =
        AddShape(d, "Disco", vec2(0, 0), ShapeKind::Circle, {lado, lado}, look::kOro, look::kOrdenObjeto);
    disco.outlineWidth = 0.035f;
    disco.outlineColor = look::kOroOscuro;
    // Not a real opening: a square painted in the game's background colour, which therefore has to
    // follow kFondo.
    AddShape(d, "Agujero", vec2(0, 0), ShapeKind::RoundedRect, {0.13f, 0.13f}, look::kFondo, look::kOrdenObjeto)
        .cornerRadius = 0.02f;
    AddShape(d, "Reflejo", vec2(-0.09f, 0.09f), ShapeKind::Circle, {0.07f, 0.07f}, Color(1, 1, 1, 0.7f),
             look::kOrdenObjeto);
    // The coin turns on itself: its width swells and shrinks.
    auto giro = std::make_shared<engine::AnimationClip>("moneda gira", 1.2f, true);
    // First and last keys are equal, so the loop has no jump. Only the child's x scale changes,
    // and the collider on the root keeps its size.
    giro->LocalScale(dibujo, {{0, vec3(1)}, {0.6f, vec3(0.35f, 1, 1)}, {1.2f, vec3(1)}}, engine::Interpolation::Smooth);
    dibujo.AddComponent<engine::Animator>().AddState("Gira", giro);

    GameObject& destellos = MakeChild(raiz.transform(), "Recogida");
    Destellos(destellos);
    // Off until the coin is taken; Ctrl_MonedaNinjas receives both children below so that it can
    // swap them.
    destellos.SetActive(false);

    auto& moneda = raiz.AddComponent<Ctrl_MonedaNinjas>();
    moneda.go3D = dibujo;
    moneda.goPart = destellos;
    moneda.clip_moneda = NinjasSounds::Moneda();
}

}  // namespace

// Shared with the ninjas' effects. Each layer gets a child object of its own, so one effect can
// stack several, and draws in front of the runners.
engine::ParticleSystem& ninjas::CapaParticulas(engine::Transform& raiz, const std::string& nombre) {
    auto& capa = MakeChild(raiz, nombre).AddComponent<engine::ParticleSystem>();
    capa.sortingOrder = look::kOrdenEfecto;
    return capa;
}

// Built on the first call and kept in a local static, so later calls return the same prefab and
// the reference stays valid while the program runs.
const engine::PrefabRef& PrefabPinchos() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfPinchos", BuildPinchos);
    return prefab;
}

// Kept in the same way as the spikes' prefab, apart from it, so asking for one doesn't build the
// other.
const engine::PrefabRef& PrefabMoneda() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfMoneda", BuildMoneda);
    return prefab;
}

}  // namespace duo
