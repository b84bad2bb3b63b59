/*
 * Builds one complete disc under the table's transform: a physics body with a circle collider, a
 * shadow, and child objects for both faces, both bursts, the arrow and the band. The small
 * builders each return the object or component they made, and MakeSlingPuckDisc stores those in
 * the disc's controller, which is how play code reaches them. The arrow, band and bursts start
 * inactive, so a new disc shows none of them until something activates them.
 */
#include "games/slingpuck/slingpuck_actors.hpp"

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "frame/palette.hpp"
#include "games/slingpuck/ctrl_disco_slingpuck.hpp"
#include "games/slingpuck/slingpuck_look.hpp"
#include "games/slingpuck/slingpuck_table.hpp"
#include "match/sides.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace slingpuck;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;

namespace {

// Launch speed is force times step over mass: 1050 x 0.02 / 1.15 is about 18.3 units/s, so raising
// the mass slows every shot, the computer's included.
constexpr float kMass = 1.15f;
constexpr float kDrag = 1;
constexpr vec2 kShadowOffset{0.07f, -0.12f};

// Adds one centred shape of equal width and height, and returns it so that the caller can set an
// outline, ring thickness or offset on it.
engine::ShapeRenderer& Disc(engine::Transform& parent, const std::string& name, ShapeKind kind, float diameter,
                            Color color, int order = look::kOrderDisc) {
    return AddShape(parent, name, vec2(0, 0), kind, {diameter, diameter}, color, order);
}

// The face of a disc counting for `side`: its colour, a lighter rim and the side's symbol.
GameObject& Face(GameObject& disc, Side side) {
    const bool bottom = side == Side::Bottom;
    GameObject& face = MakeChild(disc.transform(), bottom ? "AspectoRojo" : "AspectoAzul", vec2(0, 0));
    engine::Transform& f = face.transform();
    const float d = 2 * kDiscRadius;
    auto& base = Disc(f, "Base", ShapeKind::Circle, d, bottom ? palette::kBottom : palette::kTop);
    base.outlineWidth = 0.05f;
    base.outlineColor = bottom ? look::kBottomDark : look::kTopDark;
    Disc(f, "Anillo", ShapeKind::Ring, 0.72f * d, bottom ? look::kBottomLight : look::kTopLight).ringThickness = 0.06f;
    if (bottom) {
        Disc(f, "Simbolo", ShapeKind::Circle, 0.26f * d, look::kSymbol, look::kOrderDisc + 1);
    } else {
        // Half the diamond's diagonal. At 0.17 d the diamond covers about 0.058 d², close to the
        // 0.053 d² of the other side's dot, so the two symbols look equally heavy.
        const float h = 0.17f * d;
        AddShape(f, "Simbolo", vec2(0, 0), ShapeKind::Polygon, {1, 1}, look::kSymbol, look::kOrderDisc + 1).points = {
            {0, -h}, {h, 0}, {0, h}, {-h, 0}};
    }
    return face;
}

// The arrow of the shot, pointing along the disc's local +y from just outside its edge.
GameObject& Arrow(GameObject& disc) {
    // The arrow's origin is the disc's centre, so turning this object swings the arrow around the
    // rim, and with no rotation it points up.
    GameObject& arrow = MakeChild(disc.transform(), "Flecha", vec2(0, 0));
    engine::Transform& a = arrow.transform();
    // Lengths run outward along +y: a 0.12 gap, the 0.75 shaft, then the 0.34 head, which puts the
    // tip 1.21 beyond the disc's edge. The shaft is placed by its middle, hence the half length
    // added below.
    const float start = kDiscRadius + 0.12f, shaft = 0.75f, head = 0.34f;
    AddShape(a, "Asta", vec2(0, start + shaft / 2), ShapeKind::RoundedRect, {0.14f, shaft}, look::kArrow,
             look::kOrderArrow)
        .cornerRadius = 0.05f;
    AddShape(a, "Punta", vec2(0, 0), ShapeKind::Polygon, {1, 1}, look::kArrow, look::kOrderArrow).points = {
        {-head / 1.4f, start + shaft}, {head / 1.4f, start + shaft}, {0, start + shaft + head}};
    arrow.SetActive(false);
    return arrow;
}

// The line sits on a child object of its own, so switching it off hides the band without touching
// the disc.
engine::LineRenderer& Band(GameObject& disc) {
    auto& band = MakeChild(disc.transform(), "Banda", vec2(0, 0)).AddComponent<engine::LineRenderer>();
    // Points are given relative to the disc, so the band moves along with it.
    band.useWorldSpace = false;
    band.width = 0.13f;
    band.sortingOrder = look::kOrderBand;
    band.gameObject().SetActive(false);
    return band;
}

// Each side gets its own burst, tinted from that side's colour to white and spawned within 0.8 of
// the disc's radius.
GameObject& Burst(GameObject& disc, Side side) {
    GameObject& effect = MakeChild(disc.transform(), side == Side::Bottom ? "PartRojo" : "PartAzul", vec2(0, 0));
    auto& burst = effect.AddComponent<engine::ParticleSystem>();
    burst.bursts = {{0.001f, 18}};
    burst.startLifetime = {0.25f, 0.5f};
    burst.startSpeed = {1.5f, 4};
    burst.startSize = {0.08f, 0.2f};
    burst.shapeRadius = kDiscRadius * 0.8f;
    burst.startColor = side == Side::Bottom ? palette::kBottom : palette::kTop;
    burst.startColorAlt = Color::White();
    burst.sortingOrder = look::kOrderEffect;
    effect.SetActive(false);
    return effect;
}

}  // namespace

Ctrl_DiscoSlingPuck& MakeSlingPuckDisc(engine::Transform& mesa, vec2 at, int number) {
    GameObject& disc = mesa.gameObject().scene().CreateObject("Disco" + std::to_string(number), &mesa);
    disc.SetTag("puck");
    disc.SetLayer(kLayerDisc);
    disc.transform().SetPosition({at, 0});
    auto& body = disc.AddComponent<engine::Rigidbody2D>();
    // Without gravity the disc does not slide towards the bottom of the screen, and drag and
    // contacts alone slow it.
    body.SetGravityScale(0);
    body.SetMass(kMass);
    body.SetDrag(kDrag);
    body.SetInterpolate(true);
    // Collisions cannot spin the disc, so its local axes stay aligned with the board and the
    // arrow's local angle is also its direction on screen.
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    auto& circle = disc.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kDiscRadius);
    circle.SetMaterial(look::kDiscMaterial);

    Disc(disc.transform(), "Sombra", ShapeKind::Circle, 2 * kDiscRadius, look::kShadow, look::kOrderShadow).offset =
        kShadowOffset;
    auto& ctrl = disc.AddComponent<Ctrl_DiscoSlingPuck>();
    // Keeps the starting point, so that a disc that leaves the board can be put back there.
    ctrl.posSalida = at;
    // Both lists hold the bottom side's entry first and the top side's second. Keep the two in the
    // same order.
    ctrl.lAspectos = {Face(disc, Side::Bottom), Face(disc, Side::Top)};
    ctrl.lParticulas = {Burst(disc, Side::Bottom), Burst(disc, Side::Top)};
    ctrl.goFlecha = Arrow(disc);
    ctrl.banda = Band(disc);
    return ctrl;
}

}  // namespace duo
