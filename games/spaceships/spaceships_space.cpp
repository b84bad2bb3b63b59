/*
 * Builds the still backdrop and the turning portal out of plain shapes, and sets which physics
 * layers may touch. BuildNavesEspacio hangs it all under one root, whose component sets the layer
 * pairs when it wakes. Halves, stars and dashes are marked as a static layer, while the portal
 * marks its own still part and leaves an animator to turn the sparks. The caller gets references
 * to four nodes and places the rest of the match on them.
 */
#include "games/spaceships/spaceships_space.hpp"

#include <random>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/spaceships/spaceships_layout.hpp"
#include "games/spaceships/spaceships_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace naves;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;
using glm::vec3;

namespace {

constexpr vec2 kPantalla{10.8f, 19.2f};  // what the camera shows
constexpr int kNumEstrellas = 90;
constexpr float kGiroPortal = 7;  // seconds a turn

struct CapasApartadas {
    int a, b;
};
// Every pair but asteroid-ship and asteroid-detector, set both ways so that what another scene left does
// not matter.
constexpr CapasApartadas kApartadas[] = {{kCapaAsteroide, kCapaAsteroide},
                                         {kCapaNave, kCapaNave},
                                         {kCapaNave, kCapaDetector},
                                         {kCapaDetector, kCapaDetector}};

// Each half is 9.6 high and centred 4.8 from the middle, so the two meet at y = 0 and fill the
// 19.2 of the screen. The gradient runs from `color` at the bottom to `gradientTop`, so the lower
// half needs both swapped to be bright at its outer edge and dark at the line.
void Mitades(engine::Transform& m) {
    for (const float lado : {1.0f, -1.0f}) {
        const bool arriba = lado > 0;
        auto& mitad = AddShape(m, arriba ? "MitadArriba" : "MitadAbajo", vec2(0, lado * kPantalla.y / 4),
                               ShapeKind::RoundedRect, {kPantalla.x, kPantalla.y / 2}, look::kFondo, look::kOrdenFondo);
        mitad.gradient = true;
        if (arriba)
            mitad.gradientTop = look::kBrilloArriba;
        else {
            mitad.color = look::kBrilloAbajo;
            mitad.gradientTop = look::kFondo;
        }
    }
}

void Estrellas(engine::Transform& m) {
    GameObject& cielo = MakeChild(m, "Estrellas");
    // A fixed seed, so the sky comes out the same each time the scene is built.
    std::minstd_rand azar(0x57a45);
    std::uniform_real_distribution<float> x(-kPantalla.x / 2, kPantalla.x / 2), y(-kPantalla.y / 2, kPantalla.y / 2),
        tam(0.03f, 0.09f), brillo(0.25f, 0.9f);
    for (int i = 0; i < kNumEstrellas; ++i) {
        const float d = tam(azar);
        AddShape(cielo.transform(), "Estrella", vec2(x(azar), y(azar)), ShapeKind::Circle, {d, d},
                 look::kEstrella.WithAlpha(brillo(azar)), look::kOrdenEstrellas);
    }
}

void LineaCentral(engine::Transform& centro) {
    constexpr float kTrazo = 0.36f, kPaso = 0.6f, kHuecoPortal = 1.3f;
    // Dashes are centred at 0.3, 0.9, 1.5 and so on up to 5.1, mirrored to both sides. Those under
    // 1.3 are left out for the portal: the first one drawn, at 1.5, begins at 1.32, clear of the
    // halo's radius of 1.15.
    for (float x = kPaso / 2; x < kPantalla.x / 2; x += kPaso) {
        if (x < kHuecoPortal) continue;
        for (const float lado : {1.0f, -1.0f})
            AddShape(centro, "Trazo", vec2(lado * x, 0), ShapeKind::RoundedRect, {kTrazo, 0.05f}, look::kLinea,
                     look::kOrdenLinea)
                .cornerRadius = 0.025f;
    }
}

// The portal the asteroids come out of: a glow, a dark core, two rims and three sparks turning round it.
void Portal(engine::Transform& salida) {
    AddShape(salida, "Halo", vec2(0, 0), ShapeKind::Circle, {2.3f, 2.3f}, look::kPortal.WithAlpha(0.16f),
             look::kOrdenPortal);
    AddShape(salida, "Nucleo", vec2(0, 0), ShapeKind::Circle, {1.2f, 1.2f}, look::kPortalCentro, look::kOrdenPortal);
    AddShape(salida, "Aro", vec2(0, 0), ShapeKind::Ring, {1.5f, 1.5f}, look::kPortal, look::kOrdenPortal)
        .ringThickness = 0.1f;
    AddShape(salida, "AroInterior", vec2(0, 0), ShapeKind::Ring, {1.08f, 1.08f}, look::kPortalBrillo.WithAlpha(0.7f),
             look::kOrdenPortal)
        .ringThickness = 0.04f;
    engine::MarkStaticLayer(salida.gameObject());  // still: drawn once into a layer; the sparks below turn
    GameObject& giro = MakeChild(salida, "Giro");
    // Each spark sits 0.75 up its own arm, the outer radius of the 1.5 rim, and the arms stand 120
    // degrees apart. Turning their shared parent is enough to carry them all round.
    for (int i = 0; i < 3; ++i) {
        GameObject& brazo = MakeChild(giro.transform(), "Brazo" + std::to_string(i));
        brazo.transform().SetLocalEulerAngles({0, 0, 120.0f * static_cast<float>(i)});
        AddShape(brazo.transform(), "Chispa", vec2(0, 0.75f), ShapeKind::Circle, {0.16f, 0.16f}, look::kPortalBrillo,
                 look::kOrdenPortal);
    }
    auto vuelta = std::make_shared<engine::AnimationClip>("portal gira", kGiroPortal, true);
    // One full turn clockwise. The last key looks the same as the first, so the loop starts over
    // without a jump.
    vuelta->LocalEuler(giro, {{0, vec3(0)}, {kGiroPortal, vec3(0, 0, -360)}});
    giro.AddComponent<engine::Animator>().AddState("Gira", vuelta);
}

}  // namespace

// Asteroids must meet ships for hits and the detector for the computer's shield. The ship's own
// shape lies inside the detector, so that pair has to be ignored or the ship would set it off.
void NavesCapas::Awake() {
    for (const CapasApartadas& par : kApartadas) engine::Physics2D::IgnoreLayerCollision(par.a, par.b, true);
    engine::Physics2D::IgnoreLayerCollision(kCapaAsteroide, kCapaNave, false);
    engine::Physics2D::IgnoreLayerCollision(kCapaAsteroide, kCapaDetector, false);
}

NavesEspacio BuildNavesEspacio(engine::Scene& scene) {
    GameObject& mundo = scene.CreateObject("Espacio");
    mundo.AddComponent<NavesCapas>();
    engine::Transform& m = mundo.transform();
    Mitades(m);
    Estrellas(m);
    GameObject& centro = MakeChild(m, "Centro");
    LineaCentral(centro.transform());
    // The sky and the centre line never change: drawn once into a layer, then copied under the pieces.
    engine::MarkStaticLayer(mundo);
    GameObject& salida = MakeChild(m, "PosAsteroides");
    Portal(salida.transform());
    GameObject& efectos = MakeChild(m, "Efectos3D");
    // The scene owns these objects; the references hold only as long as it keeps them.
    return {mundo, centro, salida, efectos};
}

}  // namespace duo
