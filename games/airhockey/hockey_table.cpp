#include "games/airhockey/hockey_table.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "frame/palette.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "games/airhockey/hockey_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace hockey;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;

namespace {

struct LayerPair {
    int a, b;
    bool ignore;
};

// Every pair the table relies on, set both ways so that what another scene left does not matter.
constexpr LayerPair kLayerPairs[] = {
    {kLayerPuck, kLayerBarrier, true},    {kLayerMallet, kLayerSensor, true}, {kLayerPuck, kLayerMallet, false},
    {kLayerPuck, kLayerTable, false},     {kLayerPuck, kLayerSensor, false},  {kLayerMallet, kLayerTable, false},
    {kLayerMallet, kLayerBarrier, false},
};

constexpr float kArcStep = 10;  // degrees between the points of a rounded corner

// Points on an arc about `centre`, from `fromDeg` to `toDeg`, both ends included.
void AppendArc(std::vector<vec2>& points, vec2 centre, float radius, float fromDeg, float toDeg) {
    const int steps = static_cast<int>(std::ceil(std::abs(toDeg - fromDeg) / kArcStep));
    for (int i = 0; i <= steps; ++i) {
        const float deg = fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps);
        const float rad = deg * std::numbers::pi_v<float> / 180;
        points.push_back(centre + radius * vec2(std::cos(rad), std::sin(rad)));
    }
}

// The inside of the walls: a loop from the right post of the top goal round the right side, the bottom
// goal's pocket and the left side, back through the top goal's pocket. Closed (last point = first).
std::vector<vec2> WallLoop() {
    const float w = kHalfWidth, l = kHalfLength, r = kCornerRadius, b = kMouthHalfWidth, d = kPocketDepth;
    std::vector<vec2> p{{b, l}};
    AppendArc(p, {w - r, l - r}, r, 90, 0);
    AppendArc(p, {w - r, -l + r}, r, 0, -90);
    p.insert(p.end(), {{b, -l}, {b, -l - d}, {-b, -l - d}, {-b, -l}});
    AppendArc(p, {-w + r, -l + r}, r, -90, -180);
    AppendArc(p, {-w + r, l - r}, r, 180, 90);
    p.insert(p.end(), {{-b, l}, {-b, l + d}, {b, l + d}, {b, l}});
    return p;
}

// One half of the surface, from the centre line to the end wall; side +1 is the top half.
std::vector<vec2> HalfOutline(float side) {
    const float w = kHalfWidth, l = kHalfLength, r = kCornerRadius;
    std::vector<vec2> p{{-w, 0}, {w, 0}};
    AppendArc(p, {w - r, side * (l - r)}, r, 0, side * 90);
    AppendArc(p, {-w + r, side * (l - r)}, r, 180 - side * 90, 180);
    return p;
}

GameObject& Node(engine::Transform& parent, const std::string& name, vec2 at, int layer = kLayerTable) {
    GameObject& object = MakeChild(parent, name, at);
    object.SetLayer(layer);
    return object;
}

void Barrier(engine::Transform& parent, const std::string& name, float halfWidth) {
    Node(parent, name, {0, 0}, kLayerBarrier)
        .AddComponent<engine::EdgeCollider2D>()
        .SetPoints({{-halfWidth, 0}, {halfWidth, 0}});
}

// A goal at the middle of its mouth (side +1: the top goal): the pocket behind the wall, the coloured goal
// line, the crease, the mallets' barrier across the mouth and the trigger area inside the pocket.
GameObject& Goal(engine::Transform& mesa, int number, float side, Color color) {
    const float b = kMouthHalfWidth, d = kPocketDepth, t = kRailWidth;
    GameObject& goal = Node(mesa, "Porteria" + std::to_string(number), {0, side * kHalfLength});
    engine::Transform& g = goal.transform();
    AddShape(g, "Marco", {0, side * (d + t) / 2}, ShapeKind::RoundedRect, {2 * (b + t), d + t}, look::kRail,
             look::kOrderRail)
        .cornerRadius = 0.25f;
    AddShape(g, "Hueco", {0, side * d / 2}, ShapeKind::RoundedRect, {2 * b, d}, look::kPocket, look::kOrderPocket)
        .cornerRadius = 0.12f;
    AddShape(g, "Linea", {0, 0}, ShapeKind::RoundedRect, {2 * b, 0.08f}, color, look::kOrderMarking);

    auto& crease = Node(g, "Area", {0, 0}).AddComponent<engine::LineRenderer>();
    std::vector<vec2> arc;
    AppendArc(arc, {0, 0}, 2.1f, 180, 360);
    for (vec2 point : arc) crease.positions.push_back({point.x, side * point.y, 0});
    crease.useWorldSpace = false;
    crease.width = 0.08f;
    crease.startColor = crease.endColor = color.WithAlpha(0.8f);
    crease.sortingOrder = look::kOrderMarking;

    Barrier(g, "Barrera", b);
    GameObject& net = Node(g, "Red", {0, side * (kPuckRadius + (d - kPuckRadius) / 2)}, kLayerSensor);
    net.SetTag("hockey_porteria_" + std::to_string(number));
    auto& area = net.AddComponent<engine::BoxCollider2D>();
    area.SetSize({2 * b, d - kPuckRadius});
    area.SetIsTrigger(true);
    return goal;
}

GameObject& ServePoint(engine::Transform& mesa, int number, float side) {
    GameObject& point = Node(mesa, "Saque" + std::to_string(number), -side * kServeBottom);
    auto& ring = AddShape(point.transform(), "Marca", {0, 0}, ShapeKind::Ring, {1.2f, 1.2f}, look::kMarking,
                          look::kOrderMarking);
    ring.ringThickness = 0.06f;
    return point;
}

}  // namespace

void HockeyLayers::Awake() {
    for (const LayerPair& pair : kLayerPairs) engine::Physics2D::IgnoreLayerCollision(pair.a, pair.b, pair.ignore);
}

HockeyTable BuildHockeyTable(engine::Scene& scene) {
    GameObject& mesa = scene.CreateObject("Mesa");
    mesa.AddComponent<HockeyLayers>();
    engine::Transform& m = mesa.transform();
    const float w = kHalfWidth, l = kHalfLength, t = kRailWidth;

    auto& rail = AddShape(m, "Baranda", {0, 0}, ShapeKind::RoundedRect, {2 * (w + t), 2 * (l + t)}, look::kRail,
                          look::kOrderRail);
    rail.cornerRadius = kCornerRadius + t;
    rail.outlineWidth = 0.05f;
    rail.outlineColor = look::kRailEdge;
    for (const float side : {1.0f, -1.0f}) {
        auto& half = AddShape(m, side > 0 ? "MitadArriba" : "MitadAbajo", {0, 0}, ShapeKind::Polygon, {1, 1},
                              side > 0 ? look::kSurfaceTop : look::kSurfaceBottom, look::kOrderSurface);
        half.points = HalfOutline(side);
    }
    auto& walls = Node(m, "Bandas", {0, 0}).AddComponent<engine::EdgeCollider2D>();
    walls.SetPoints(WallLoop());
    walls.SetMaterial(look::kWallMaterial);

    GameObject& centro = Node(m, "Centro", {0, 0});
    engine::Transform& c = centro.transform();
    AddShape(c, "Linea", {0, 0}, ShapeKind::RoundedRect, {2 * w, 0.08f}, look::kMarking, look::kOrderMarking);
    AddShape(c, "Circulo", {0, 0}, ShapeKind::Ring, {2.6f, 2.6f}, look::kMarking, look::kOrderMarking).ringThickness =
        0.08f;
    AddShape(c, "Punto", {0, 0}, ShapeKind::Circle, {0.24f, 0.24f}, look::kMarking, look::kOrderMarking);
    Barrier(c, "Barrera", w);

    auto& field = Node(m, "Campo", {0, 0}, kLayerSensor);
    field.SetTag("hockey_campo");
    auto& fieldArea = field.AddComponent<engine::BoxCollider2D>();
    fieldArea.SetSize({2 * w, 2 * l});
    fieldArea.SetIsTrigger(true);

    GameObject& porteria1 = Goal(m, 1, 1, palette::kTop);
    GameObject& porteria2 = Goal(m, 2, -1, palette::kBottom);
    GameObject& saque1 = ServePoint(m, 1, 1);
    GameObject& saque2 = ServePoint(m, 2, -1);
    engine::MarkStaticLayer(mesa);
    return {mesa, centro, porteria1, porteria2, saque1, saque2};
}

}  // namespace duo
