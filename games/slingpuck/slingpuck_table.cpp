/*
 * Builds the board under one parent object: rail and outer walls, the two floors, then the
 * divider, the gap's line and the bursts under a centre object. What is drawn and what discs
 * collide with are separate shapes, both worked out from the same constants, so a change of size
 * there moves them together. The result is a set of references to the objects the match has to
 * reach.
 */
#include "games/slingpuck/slingpuck_table.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "frame/palette.hpp"
#include "games/slingpuck/slingpuck_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace slingpuck;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;

namespace {

// As round as the bar is thick, so the post caps the bar's end flush, with no step for a disc to
// catch on.
constexpr float kPostRadius = kDividerHalfThickness;
constexpr int kGrainLines = 7;  // pale streaks along each half

// One half's floor (side +1: the top one), from the centre line to its end wall, with the wood's grain.
GameObject& Floor(engine::Transform& mesa, const std::string& name, float side, Color color) {
    // Half the floor's length, 4.6: centred at 4.6 or -4.6, a floor of 9.2 reaches from the centre
    // line to its end wall.
    const float h = kHalfLength / 2;
    GameObject& floor = MakeChild(mesa, name, {0, side * h});
    AddShape(floor.transform(), "Superficie", {0, 0}, ShapeKind::RoundedRect, {2 * kHalfWidth, kHalfLength}, color,
             look::kOrderSurface);
    for (int i = 0; i < kGrainLines; ++i) {
        // Each streak lies in the middle of its own seventh of the floor. They run from -3.94 to
        // 3.94 in steps of 1.31, and the half step left at each end keeps the spacing even across
        // the centre line.
        const float y = -h + kHalfLength * (static_cast<float>(i) + 0.5f) / kGrainLines;
        AddShape(floor.transform(), "Veta" + std::to_string(i), {0, y}, ShapeKind::RoundedRect,
                 {2 * kHalfWidth - 0.6f, 0.05f}, look::kGrain, look::kOrderMarking);
    }
    return floor;
}

// The divider on the centre line: a bar each side of the gap, with a rounded post at its gap end.
void Divider(engine::Transform& centro) {
    // The straight part runs from the post's centre to the wall: 4.9 - 0.9 - 0.2 = 3.8. On the
    // right the post stands at x = 1.1 and the bar is centred at 3.0, covering 1.1 to 4.9.
    const float length = kHalfWidth - kGapHalfWidth - kPostRadius;
    for (const float side : {-1.0f, 1.0f}) {
        const float postX = side * (kGapHalfWidth + kPostRadius);
        GameObject& bar = MakeChild(centro, side < 0 ? "BarraIzq" : "BarraDer", {postX + side * length / 2, 0});
        auto& box = bar.AddComponent<engine::BoxCollider2D>();
        box.SetSize({length, 2 * kDividerHalfThickness});
        box.SetMaterial(look::kWoodMaterial);
        // The drawn bar is longer than its box by one post radius and shifted half of that towards
        // the gap, so on the right it covers 0.9 to 4.9. Its rounded end thus draws the post too.
        auto& shape = AddShape(bar.transform(), "Madera", {-side * kPostRadius / 2, 0}, ShapeKind::RoundedRect,
                               {length + kPostRadius, 2 * kDividerHalfThickness}, look::kRail, look::kOrderDivider);
        shape.cornerRadius = kPostRadius;
        shape.outlineWidth = 0.04f;
        shape.outlineColor = look::kRailEdge;
        shape.staticLayer = true;
        // Only a collider, as the bar's shape already shows it. The box stops at the post's
        // centre, so a disc in the gap meets the round side and never the box's square corner.
        GameObject& post = MakeChild(centro, side < 0 ? "PosteIzq" : "PosteDer", {postX, 0});
        auto& circle = post.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(kPostRadius);
        circle.SetMaterial(look::kWoodMaterial);
    }
}

// The bursts sit half a unit either side of the line; the bottom one is turned by 180 degrees so
// that it mirrors the top one.
GameObject& GapBurst(engine::Transform& centro, float side) {
    GameObject& effect = MakeChild(centro, side > 0 ? "PartGolArriba" : "PartGolAbajo", {0, side * 0.5f});
    effect.transform().SetLocalEulerAngles({0, 0, side > 0 ? 0.0f : 180.0f});
    auto& burst = effect.AddComponent<engine::ParticleSystem>();
    burst.bursts = {{0.001f, 48}};
    burst.startLifetime = {0.4f, 0.8f};
    burst.startSpeed = {2.5f, 7};
    burst.startSize = {0.16f, 0.34f};
    burst.spreadDegrees = 140;
    burst.startColor = palette::kAccent;
    burst.startColorAlt = Color::White();
    burst.sortingOrder = look::kOrderEffect;
    // Starts switched off, so nothing bursts until the match activates it.
    effect.SetActive(false);
    return effect;
}

}  // namespace

// The table's art never moves or changes: it is drawn once into layers (the floor under the discs'
// shadows, the divider over them) and copied.
SlingPuckTable BuildSlingPuckTable(engine::Scene& scene) {
    GameObject& mesa = scene.CreateObject("Mesa");
    engine::Transform& m = mesa.transform();
    const float w = kHalfWidth, l = kHalfLength, t = kRailWidth;

    // One solid 10.4 x 19 rectangle, inside the 10.8 x 19.2 the camera shows. The floors are drawn
    // over it, and the 0.3 left uncovered all round is the rail.
    auto& rail = AddShape(m, "Baranda", {0, 0}, ShapeKind::RoundedRect, {2 * (w + t), 2 * (l + t)}, look::kRail,
                          look::kOrderRail);
    rail.cornerRadius = t + 0.1f;
    rail.outlineWidth = 0.05f;
    rail.outlineColor = look::kRailEdge;
    rail.staticLayer = true;
    auto& walls = MakeChild(m, "Bandas", {0, 0}).AddComponent<engine::EdgeCollider2D>();
    // Four walls on the rail's inner edge; the first point is repeated at the end to close the
    // loop, without which the left side would be open.
    walls.SetPoints({{-w, -l}, {w, -l}, {w, l}, {-w, l}, {-w, -l}});
    walls.SetMaterial(look::kWoodMaterial);

    GameObject& rojo = Floor(m, "rojo", -1, look::kSurfaceBottom);
    GameObject& azul = Floor(m, "azul", 1, look::kSurfaceTop);
    engine::MarkStaticLayer(rojo);
    engine::MarkStaticLayer(azul);

    GameObject& centro = MakeChild(m, "Centro", {0, 0});
    Divider(centro.transform());
    // At the origin, the middle of the gap.
    GameObject& pCentral = MakeChild(centro.transform(), "PuntoCentral", {0, 0});
    // The line across the gap that a disc's centre must pass to count for the other side.
    AddShape(centro.transform(), "Linea", {0, 0}, ShapeKind::RoundedRect, {2 * kGapHalfWidth, 0.05f}, look::kMarking,
             look::kOrderMarking)
        .staticLayer = true;
    GameObject* bursts[2] = {&GapBurst(centro.transform(), -1), &GapBurst(centro.transform(), 1)};
    // Filled by position, in the order of the struct's fields. The first five have the same type,
    // so swapping two would still compile.
    return {mesa, centro, rojo, azul, pCentral, {bursts[0], bursts[1]}};
}

}  // namespace duo
