// The asteroid template and the short effects (see spaceships_actors.hpp).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/spaceships/ctrl_asteroide_3d.hpp"
#include "games/spaceships/spaceships_actors.hpp"
#include "games/spaceships/spaceships_layout.hpp"
#include "games/spaceships/spaceships_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace naves;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::ShapeKind;
using glm::vec2;

namespace {

// A lumpy outline about kRadioAsteroide: the radius of each of its points, as a share of it.
constexpr float kBultos[] = {1.05f, 0.9f, 1.0f, 0.84f, 1.08f, 0.95f, 0.86f, 1.02f, 0.92f, 1.06f};

// Places the points at equal angles around the centre, starting on the positive x axis: 10 shares
// put them 36 degrees apart, the second at 0.9 of kRadioAsteroide. The outline is only drawn. The
// collider stays a plain circle, so bumps of up to 1.08 stick out of it and dents down to 0.84 lie
// inside it.
std::vector<vec2> ContornoRoca() {
    std::vector<vec2> points;
    const int n = static_cast<int>(std::size(kBultos));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        points.push_back(kRadioAsteroide * kBultos[i] * vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// Physics goes on the root and the drawing on a child, so the rock can spin without turning the
// body. LanzarAsteroide looks for the Rigidbody2D on the root; without it the asteroid would get
// no velocity.
void BuildAsteroide(GameObject& raiz) {
    raiz.SetLayer(kCapaAsteroide);
    auto& body = raiz.AddComponent<engine::Rigidbody2D>();
    // With no gravity to bend the path, aiming once at launch is enough to reach a ship that
    // stands still.
    body.SetGravityScale(0);
    body.SetInterpolate(true);
    auto& circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioAsteroide);
    // A trigger reports contacts without pushing anything, and both the asteroid's script and the
    // computer's detector work from trigger events.
    circulo.SetIsTrigger(true);

    GameObject& roca = MakeChild(raiz.transform(), "Roca");
    engine::Transform& r = roca.transform();
    engine::ShapeRenderer& cuerpo =
        AddShape(r, "Cuerpo", vec2(0, 0), ShapeKind::Polygon, {1, 1}, look::kRoca, look::kOrdenAsteroide);
    cuerpo.points = ContornoRoca();
    cuerpo.outlineWidth = 0.04f;
    cuerpo.outlineColor = look::kRocaBorde;
    struct Mancha {
        const char* name;
        vec2 at, size;  // shares of kRadioAsteroide
        Color color;
    };
    const Mancha manchas[] = {{"Luz", {-0.25f, 0.3f}, {0.75f, 0.5f}, look::kRocaClara.WithAlpha(0.7f)},
                              {"Crater1", {0.32f, -0.2f}, {0.5f, 0.5f}, look::kRocaOscura},
                              {"Crater2", {-0.35f, -0.38f}, {0.3f, 0.3f}, look::kRocaOscura},
                              {"Crater3", {0.15f, 0.5f}, {0.22f, 0.22f}, look::kRocaOscura}};
    for (const Mancha& m : manchas)
        AddShape(r, m.name, kRadioAsteroide * m.at, ShapeKind::Circle, kRadioAsteroide * m.size, m.color,
                 look::kOrdenAsteroide);

    // The body shape and its markings are all children of roca, so turning this one object turns
    // the whole drawing.
    raiz.AddComponent<Ctrl_Asteroide3D>().goRoca = roca;
}

// Two layers burst at the start: 3 large, almost still flashes and 28 small, fast sparks. The
// longest spark life is 0.5 s, well inside the kVidaEfecto of 2 s after which Ctrl_Nave has the
// effect removed.
void BuildImpacto(GameObject& raiz) {
    ParticleSystem& destello = CapaParticulas(raiz.transform(), "Destello");
    destello.duration = 0.2f;
    destello.bursts = {{0, 3}};
    destello.startSpeed = {0, 0.3f};
    destello.startLifetime = {0.12f, 0.2f};
    destello.startSize = {1.0f, 1.5f};
    destello.startColor = look::kDestello.WithAlpha(0.8f);
    destello.startColorAlt = Color(1, 1, 1, 0.8f);
    ParticleSystem& chispas = CapaParticulas(raiz.transform(), "Chispas");
    chispas.duration = 0.3f;
    chispas.bursts = {{0, 28}};
    chispas.look = ParticleSystem::Look::Spark;
    chispas.startSpeed = {3, 7};
    chispas.startLifetime = {0.25f, 0.5f};
    chispas.startSize = {0.07f, 0.13f};
    chispas.startColor = Color::Hex(0xff5a1f);
    chispas.startColorAlt = Color::Hex(0xffd23f);
}

// The chunks take the rock's own colours, and slower, larger, translucent dust outlasts them. Dust
// lives at most 0.9 s; a lifetime beyond kVidaEfecto would be cut short.
void BuildRotura(GameObject& raiz) {
    ParticleSystem& trozos = CapaParticulas(raiz.transform(), "Trozos");
    trozos.duration = 0.3f;
    trozos.bursts = {{0, 14}};
    trozos.look = ParticleSystem::Look::Square;
    trozos.startSpeed = {1.5f, 4};
    trozos.startLifetime = {0.4f, 0.8f};
    trozos.startSize = {0.09f, 0.2f};
    trozos.startColor = look::kRoca;
    trozos.startColorAlt = look::kRocaOscura;
    ParticleSystem& polvo = CapaParticulas(raiz.transform(), "Polvo");
    polvo.duration = 0.5f;
    polvo.bursts = {{0, 16}};
    polvo.startSpeed = {0.4f, 1.4f};
    polvo.startLifetime = {0.4f, 0.9f};
    polvo.startSize = {0.2f, 0.4f};
    polvo.startColor = look::kRocaClara.WithAlpha(0.6f);
    polvo.startColorAlt = Color::White().WithAlpha(0.4f);
}

}  // namespace

// Each layer gets its own child and ParticleSystem, so one effect can mix looks, speeds and sizes.
// Only the drawing order is set here; the caller fills in the rest through the returned reference.
ParticleSystem& CapaParticulas(engine::Transform& raiz, const std::string& nombre) {
    auto& ps = MakeChild(raiz, nombre).AddComponent<ParticleSystem>();
    ps.sortingOrder = look::kOrdenEfecto;
    return ps;
}

// The static local is built on the first call and then shared, so each caller gets a reference to
// the same PrefabRef, valid until the program ends. The two functions below work the same way.
const engine::PrefabRef& PrefabAsteroide() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfAsteroide", BuildAsteroide);
    return prefab;
}

const engine::PrefabRef& PrefabParticulasImpacto() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfParticulasImpacto", BuildImpacto);
    return prefab;
}

const engine::PrefabRef& PrefabParticulasAsteroide() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfParticulasAsteroide", BuildRotura);
    return prefab;
}

}  // namespace duo
