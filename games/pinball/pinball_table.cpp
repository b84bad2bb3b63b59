#include "games/pinball/pinball_table.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "frame/palette.hpp"
#include "games/pinball/pinball_look.hpp"
#include "games/pinball/pinball_symbols.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace pinball;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;

namespace {

// The block between one flipper's goal pocket and its outlane, for the bottom left flipper: its outline
// from the outlane's foot up to the lane post, down the guide to the flipper's pivot and down the
// pocket wall to the end wall.
struct Block {
    vec2 laneFoot, lanePost, tangent, pocketTop, pocketFoot;

    std::vector<vec2> Outline() const { return {laneFoot, lanePost, tangent, pocketTop, pocketFoot}; }
};

Block BottomLeftBlock() {
    const vec2 pivot = kPivotBottomLeft;
    // The guide runs down to the right and touches the pivot circle on its upper left.
    const vec2 down = Direction(-kGuideDegrees);
    const vec2 tangent = pivot + kPivotRadius * vec2(-down.y, down.x);
    const float laneX = -kHalfWidth + kOutlaneWidth;
    const vec2 post{laneX, tangent.y + (tangent.x - laneX) * std::tan(glm::radians(kGuideDegrees))};
    const float pocket = pivot.x - kPivotRadius;
    return {{laneX, -kHalfLength}, post, tangent, {pocket, pivot.y}, {pocket, -kHalfLength}};
}

// One of the four blocks, mirrored from the bottom left one: side +1 the top end, left the screen's left.
Block BlockOf(float side, bool left) {
    Block b = BottomLeftBlock();
    for (vec2* p : {&b.laneFoot, &b.lanePost, &b.tangent, &b.pocketTop, &b.pocketFoot}) {
        if (!left) p->x = -p->x;
        if (side > 0) p->y = -p->y;
    }
    return b;
}

GameObject& Node(engine::Transform& parent, const std::string& name, vec2 at) { return MakeChild(parent, name, at); }

Color SideColor(float side) { return side > 0 ? palette::kTop : palette::kBottom; }
Side SideOf(float side) { return side > 0 ? Side::Top : Side::Bottom; }

// One half of the surface, darkest at the centre line and tinted towards its side at its end.
void Surface(engine::Transform& mesa, float side) {
    const Color centre = Color::Hex(0x17143a);
    const Color end = side > 0 ? look::kSurfaceTop : look::kSurfaceBottom;
    auto& half = AddShape(mesa, side > 0 ? "MitadArriba" : "MitadAbajo", vec2(0, side * kHalfLength / 2),
                          ShapeKind::RoundedRect, {2 * kHalfWidth, kHalfLength}, side > 0 ? centre : end,
                          look::kOrderSurface);
    half.gradient = true;
    half.gradientTop = side > 0 ? end : centre;
}

engine::LineRenderer& Line(engine::Transform& mesa, const std::string& name, const std::vector<vec2>& points,
                           float width, Color color, int order) {
    auto& line = Node(mesa, name, {0, 0}).AddComponent<engine::LineRenderer>();
    for (vec2 p : points) line.positions.push_back({p, 0});
    line.useWorldSpace = false;
    line.width = width;
    line.startColor = line.endColor = color;
    line.sortingOrder = order;
    return line;
}

// A dark pocket from `top` down to the end wall, fading into the table at its mouth.
void Pocket(engine::Transform& mesa, const std::string& name, float fromX, float toX, float top, float side) {
    const float depth = std::abs(side * kHalfLength - top);
    auto& pocket = AddShape(mesa, name, vec2((fromX + toX) / 2, (top + side * kHalfLength) / 2),
                            ShapeKind::RoundedRect, {std::abs(toX - fromX), depth}, look::kPocket, look::kOrderPocket);
    pocket.gradient = true;
    const Color mouth = look::kPocket.WithAlpha(0);
    pocket.color = side > 0 ? mouth : look::kPocket;
    pocket.gradientTop = side > 0 ? look::kPocket : mouth;
}

// One block: its solid shape, its walls, the rubber post at the outlane's mouth and the lane line that
// leads the eye down the guide onto the flipper.
void MakeBlock(engine::Transform& mesa, float side, bool left) {
    const Block b = BlockOf(side, left);
    const std::string name = std::string("Bloque") + (side > 0 ? "Arriba" : "Abajo") + (left ? "Izq" : "Der");
    AddShape(mesa, name, vec2(0), ShapeKind::Polygon, {1, 1}, look::kBlock, look::kOrderBlock).points = b.Outline();
    GameObject& walls = Node(mesa, name + "Borde", {0, 0});
    auto& edge = walls.AddComponent<engine::EdgeCollider2D>();
    edge.SetPoints(b.Outline());
    edge.SetMaterial(look::kWallMaterial);
    Line(mesa, name + "Luz", b.Outline(), 0.08f, look::kRailEdge, look::kOrderBlock);

    GameObject& post = Node(mesa, name + "Poste", b.lanePost);
    auto& rubber = post.AddComponent<engine::CircleCollider2D>();
    rubber.SetRadius(kLanePostRadius);
    rubber.SetMaterial(look::kPostMaterial);
    auto& ring = AddShape(post.transform(), "Goma", {0, 0}, ShapeKind::Circle,
                          {2 * kLanePostRadius, 2 * kLanePostRadius}, look::kPost, look::kOrderBlock);
    ring.outlineWidth = 0.05f;
    ring.outlineColor = look::kRailEdge;

    const vec2 along = glm::normalize(b.tangent - b.lanePost);
    vec2 up(-along.y, along.x);
    if (up.y * side > 0) up = -up;  // towards the playfield
    Line(mesa, name + "Carril", {b.lanePost + along * 0.5f + up * 0.32f, b.tangent - along * 0.55f + up * 0.32f},
         0.06f, SideColor(side).WithAlpha(0.55f), look::kOrderMarking);
}

// Chevrons above the drain pointing at the other end: where this side shoots.
void Chevrons(engine::Transform& mesa, float side) {
    const Color color = SideColor(side).WithAlpha(0.22f);
    for (int i = 0; i < 3; ++i) {
        const float y = side * (4.3f + 0.55f * static_cast<float>(i));
        auto& chevron = AddShape(mesa, "Flecha", vec2(0, y), ShapeKind::Polygon, {1, 1}, color, look::kOrderMarking);
        const float s = -side;  // pointing away from this end
        chevron.points = {{-0.5f, 0}, {0, 0.32f * s}, {0.5f, 0}, {0.5f, -0.16f * s}, {0, 0.16f * s}, {-0.5f, -0.16f * s}};
    }
}

// One end: the blocks, the pockets (the drain between the flippers and the two outlanes), the goal line
// across the whole end with the side's symbols, and the goal's trigger area.
GameObject& GoalEnd(engine::Transform& mesa, int number, float side) {
    MakeBlock(mesa, side, true);
    MakeBlock(mesa, side, false);
    const Block left = BlockOf(side, true), right = BlockOf(side, false);
    Pocket(mesa, "Desague", left.pocketTop.x, right.pocketTop.x, left.pocketTop.y, side);
    Pocket(mesa, "CalleIzq", -kHalfWidth, left.laneFoot.x, left.lanePost.y, side);
    Pocket(mesa, "CalleDer", right.laneFoot.x, kHalfWidth, right.lanePost.y, side);
    Chevrons(mesa, side);

    GameObject& goal = Node(mesa, "Porteria" + std::to_string(number), {0, side * kHalfLength});
    engine::Transform& g = goal.transform();
    const Color color = SideColor(side);
    AddShape(g, "Linea", {0, -side * kGoalDepth}, ShapeKind::RoundedRect, {2 * kHalfWidth, 0.08f}, color,
             look::kOrderMarking);
    const float laneMiddle = kHalfWidth - kOutlaneWidth / 2;
    for (const float x : {-laneMiddle, -1.2f, 0.0f, 1.2f, laneMiddle})
        AddSideSymbol(g, "Simbolo", {x, -side * kGoalDepth / 2}, SideOf(side), 0.22f, color.WithAlpha(0.8f),
                      look::kOrderMarking);

    GameObject& net = Node(g, "Red", {0, -side * kGoalDepth / 2});
    net.SetTag("pinball_porteria_" + std::to_string(number));
    auto& area = net.AddComponent<engine::BoxCollider2D>();
    area.SetSize({2 * kHalfWidth, kGoalDepth});
    area.SetIsTrigger(true);
    return goal;
}

GameObject& ServePoint(engine::Transform& mesa, int number, float side) {
    GameObject& point = Node(mesa, "Saque" + std::to_string(number), side > 0 ? -kServeBottom : kServeBottom);
    auto& ring = AddShape(point.transform(), "Marca", {0, 0}, ShapeKind::Ring, {0.9f, 0.9f}, look::kMarking,
                          look::kOrderMarking);
    ring.ringThickness = 0.05f;
    return point;
}

}  // namespace

namespace pinball {

vec2 Direction(float degrees) {
    const float rad = glm::radians(degrees);
    return {std::cos(rad), std::sin(rad)};
}

vec2 PivotOf(float side, bool left) {
    const vec2 bottom{left ? kPivotBottomLeft.x : -kPivotBottomLeft.x, kPivotBottomLeft.y};
    return side > 0 ? vec2(bottom.x, -bottom.y) : bottom;
}

float ArmAngle(float side, bool left, bool raised) {
    // The bottom left arm points right; every other arm is its mirror image across the table's axis,
    // across the centre line, or both (the table is symmetric about both).
    float angle = raised ? kRaisedDegrees : kRestDegrees;
    if (!left) angle = 180 - angle;
    return side > 0 ? -angle : angle;
}

vec2 BlockFootOf(float side, bool left) {
    const Block b = BlockOf(side, left);
    return {(b.laneFoot.x + b.pocketFoot.x) / 2, b.laneFoot.y - side * 0.8f};
}

}  // namespace pinball

PinballTable BuildPinballTable(engine::Scene& scene) {
    GameObject& mesa = scene.CreateObject("Mesa");
    engine::Transform& m = mesa.transform();
    const float w = kHalfWidth, l = kHalfLength, t = kRailWidth;

    auto& rail = AddShape(m, "Baranda", {0, 0}, ShapeKind::RoundedRect, {2 * (w + t), 2 * (l + t)}, look::kRail,
                          look::kOrderRail);
    rail.cornerRadius = 0.45f;
    rail.outlineWidth = 0.05f;
    rail.outlineColor = look::kRailEdge;
    Surface(m, 1);
    Surface(m, -1);
    auto& walls = Node(m, "Bandas", {0, 0}).AddComponent<engine::EdgeCollider2D>();
    walls.SetPoints({{-w, -l}, {w, -l}, {w, l}, {-w, l}, {-w, -l}});
    walls.SetMaterial(look::kWallMaterial);

    GameObject& centro = Node(m, "Centro", {0, 0});
    engine::Transform& c = centro.transform();
    AddShape(c, "Linea", {0, 0}, ShapeKind::RoundedRect, {2 * w, 0.06f}, look::kMarking, look::kOrderMarking);
    auto& track = AddShape(c, "Carril", {0, 0}, ShapeKind::RoundedRect, {2 * (kObstacleRange + 0.75f), 0.34f},
                           look::kTrack, look::kOrderMarking);
    track.cornerRadius = 0.17f;
    for (const float x : {-1.0f, 1.0f})
        AddShape(c, "Tope", {x * (kObstacleRange + 0.75f), 0}, ShapeKind::Circle, {0.16f, 0.16f}, look::kRailEdge,
                 look::kOrderMarking);

    GameObject& porteria1 = GoalEnd(m, 1, 1);
    GameObject& porteria2 = GoalEnd(m, 2, -1);
    GameObject& saque1 = ServePoint(m, 1, 1);
    GameObject& saque2 = ServePoint(m, 2, -1);
    // The table art never moves or changes: drawn once into a layer, then copied under the pieces.
    engine::MarkStaticLayer(mesa);
    return {mesa, centro, porteria1, porteria2, saque1, saque2};
}

}  // namespace duo
