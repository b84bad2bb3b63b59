/*
 * Assembles the moving pieces of the pinball table in code. Each Make function creates an object
 * under the table, gives it a body and colliders, hangs its drawn shapes below it as children, and
 * adds the control component last, which it returns for the game to drive. Colliders and drawings
 * are sized from the same constants, so changing a radius moves both together, except on the
 * cannon, whose trigger is smaller than its disc. The obstacles also get an animator, whose
 * parameter names are the contract with whoever sets them.
 */
#include "games/pinball/pinball_actors.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/pinball/ctrl_pinball_barra.hpp"
#include "games/pinball/ctrl_pinball_bola.hpp"
#include "games/pinball/ctrl_pinball_bumper.hpp"
#include "games/pinball/ctrl_pinball_estela.hpp"
#include "games/pinball/pinball_look.hpp"
#include "games/pinball/pinball_symbols.hpp"
#include "games/pinball/pinball_table.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace pinball;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;
using glm::vec3;

namespace {

constexpr vec2 kShadowOffset{0.06f, -0.1f};
constexpr float kBallMass = 4.3f;
constexpr float kServeCap = 12;
constexpr float kBumperRadius = 0.65f;
constexpr float kCannonRadius = 0.62f;
constexpr float kCannonMouth = 0.4f;

// Takes a diameter, while the colliders take a radius, which is why callers work out d as twice
// the radius first. The shape comes back by reference so that the caller can add an outline, a
// gradient or a ring thickness.
engine::ShapeRenderer& Disc(engine::Transform& parent, const std::string& name, vec2 at, ShapeKind kind,
                            float diameter, Color color, int order = look::kOrderActor) {
    return AddShape(parent, name, at, kind, {diameter, diameter}, color, order);
}

// The outline of a tapered capsule along +x (or -x with `sense` -1): a disc of `r0` at the origin and
// one of `r1` at `length`, joined by their outer tangents.
std::vector<vec2> CapsuleOutline(float length, float r0, float r1, float sense) {
    // The tangents lean by beta because the discs differ in size. With length 2, r0 0.3 and r1
    // 0.1, beta is asin(0.1), about 5.7 degrees, and edge about 84.3. The length must be greater
    // than zero and no less than the difference of the radii, or asin has no valid result.
    const float beta = std::asin((r0 - r1) / length);
    const float edge = glm::degrees(std::numbers::pi_v<float> / 2 - beta);
    std::vector<vec2> points;
    constexpr int kSteps = 10;
    // Eleven points from -edge to +edge; with edge at 84.3 the arc covers about 169 degrees.
    for (int i = 0; i <= kSteps; ++i)  // round the tip, from the lower tangent to the upper one
        points.push_back(vec2(length, 0) + r1 * Direction(-edge + 2 * edge * static_cast<float>(i) / kSteps));
    // Carries on from the upper tangent round to the lower one, the remaining 191 degrees or so in
    // that example. The straight sides need no points of their own: they are the jumps between the
    // two arcs and the closing edge.
    for (int i = 0; i <= kSteps; ++i)  // round the back of the pivot
        points.push_back(r0 * Direction(edge + (360 - 2 * edge) * static_cast<float>(i) / kSteps));
    // Mirroring x for a sense of -1 also turns the order of the points from counterclockwise to
    // clockwise.
    for (vec2& p : points) p.x *= sense;
    return points;
}

// The plate between the two discs of the capsule: its four tangent points.
std::vector<vec2> CapsulePlate(float length, float r0, float r1, float sense) {
    const float beta = std::asin((r0 - r1) / length);
    // These are the unit directions at plus and minus the edge angle of CapsuleOutline, written as
    // sine and cosine of beta. Both functions must keep the same formula, or the solid plate and
    // the drawn arm drift apart.
    const vec2 up{std::sin(beta), std::cos(beta)}, down{std::sin(beta), -std::cos(beta)};
    std::vector<vec2> plate{r0 * down, vec2(length, 0) + r1 * down, vec2(length, 0) + r1 * up, r0 * up};
    for (vec2& p : plate) p.x *= sense;
    return plate;
}

// Shared by the flippers and the obstacles: a kinematic body moves only as its velocity or pose is
// set, so neither the ball's blows nor gravity can shift it. Interpolation smooths the drawn pose
// between physics steps.
engine::Rigidbody2D& KinematicBody(GameObject& object) {
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.SetGravityScale(0);
    body.SetInterpolate(true);
    return body;
}

engine::CircleCollider2D& ObstacleShape(GameObject& obstacle, float radius) {
    auto& circle = obstacle.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(radius);
    return circle;
}

// Bumper and cannon share one control class, and esCanon tells them apart. The animator has to
// exist before this call, so both builders make it last.
Ctrl_PinballBumper& ObstacleControl(GameObject& obstacle, engine::Animator& animator, bool esCanon) {
    auto& ctrl = obstacle.AddComponent<Ctrl_PinballBumper>();
    ctrl.esCanon = esCanon;
    ctrl.posXMax = kObstacleRange;
    ctrl.anim = animator;
    return ctrl;
}

// Only the alternative start colour is set here; startColor is left as the particle system has it.
void BuildGoalBurst(GameObject& root) {
    auto& burst = root.AddComponent<engine::ParticleSystem>();
    burst.bursts = {{0.001f, 80}};
    burst.startLifetime = {0.5f, 1.1f};
    burst.startSpeed = {2.5f, 8};
    burst.startSize = {0.12f, 0.3f};
    burst.startColorAlt = Color::White();
    burst.sortingOrder = look::kOrderEffect;
}

// The bumper's pop: the disc swells and a ring flashes out from it.
engine::ClipRef BumperPop(GameObject& figure, engine::ShapeRenderer& flash) {
    // The disc peaks at 1.22 times its size after 0.06 s and is back at 0.2 s, while the ring goes
    // on growing to 1.9 times until 0.3 s. The ring must not be a child of the figure, or it would
    // take on the swell as well.
    auto clip = std::make_shared<engine::AnimationClip>("toque", 0.3f);
    clip->LocalScale(figure, {{0, vec3(1)}, {0.06f, vec3(1.22f)}, {0.2f, vec3(1)}}, engine::Interpolation::Smooth);
    clip->LocalScale(flash.gameObject(), {{0, vec3(1)}, {0.3f, vec3(1.9f)}});
    // The clip's callback keeps a Ref and tests it before writing, so a clip that is still around
    // after the ring has gone does nothing.
    engine::Ref<engine::ShapeRenderer> ring(flash);
    clip->Float({{0, 0.9f}, {0.3f, 0}}, [ring](const float& a) {
        if (ring) ring->color.a = a;
    });
    return clip;
}

}  // namespace

Ctrl_PinballBola& MakePinballBall(engine::Transform& mesa) {
    GameObject& ball = mesa.gameObject().scene().CreateObject("Bola", &mesa);
    ball.SetTag("Player");
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetMass(kBallMass);
    // A fast ball must not skip through a thin collider between two steps: at the top speed of 24
    // it covers 0.4 units in a sixtieth of a second.
    body.SetBullet(true);
    body.SetInterpolate(true);
    body.SetAngularDrag(0.5f);
    auto& circle = ball.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kBallRadius);
    circle.SetMaterial(look::kBallMaterial);
    engine::Transform& t = ball.transform();
    const float d = 2 * kBallRadius;
    Disc(t, "Sombra", kShadowOffset, ShapeKind::Circle, d, look::kShadow, look::kOrderShadow);
    auto& face = Disc(t, "Cara", {0, 0}, ShapeKind::Circle, d, look::kBall, look::kOrderBall);
    face.gradient = true;
    // Replaces the plain colour passed to Disc: with the gradient on, this is the shade that the
    // top colour blends into.
    face.color = look::kBallShade;
    face.gradientTop = look::kBall;
    Disc(t, "Brillo", {-0.08f, 0.09f}, ShapeKind::Circle, 0.28f * d, look::kBallGlint, look::kOrderBall);
    // The trail lives in world space on an object of its own, so the ball's own pose does not move it.
    auto& trail = MakeChild(t, "Estela", vec2(0)).AddComponent<engine::LineRenderer>();
    trail.width = 0.7f * d;
    trail.sortingOrder = look::kOrderShadow;
    ball.AddComponent<Ctrl_PinballEstela>().linea = trail;
    auto& ctrl = ball.AddComponent<Ctrl_PinballBola>();
    ctrl.pfPartGol = PinballGoalBurst();
    ctrl.velMaxIni = ctrl.velMax = kServeCap;
    ctrl.velMaxTope = 2 * kServeCap;
    // Half extents measured from the table's centre to the outer edge of the rails, not to the
    // playfield's edge.
    ctrl.limites = {kHalfWidth + kRailWidth, kHalfLength + kRailWidth};
    return ctrl;
}

Ctrl_PinballBarra& MakePinballFlipper(engine::Transform& mesa, float side, bool left) {
    const bool top = side > 0;
    const std::string name = std::string("Palanca") + (top ? "Arriba" : "Abajo") + (left ? "Izq" : "Der");
    GameObject& flipper = mesa.gameObject().scene().CreateObject(name, &mesa);
    const float sense = left ? -1.0f : 1.0f;  // the arm points towards the table's axis
    // Turns the direction the arm should point in into the body's rotation. A left flipper's shape
    // lies along local -x, so its body is half a turn from its arm: an arm at -30 degrees needs a
    // body at 150, and one at 28 needs 208. A right flipper's arm lies along +x and needs no half
    // turn.
    const auto bodyAngle = [&](bool raised) {
        const float arm = ArmAngle(side, left, raised);
        return Ctrl_PinballBarra::NormalizarAngulo(sense > 0 ? arm : arm + 180);
    };
    flipper.transform().SetPosition({PivotOf(side, left), 0});
    // Starts at the same rest angle that the control gets below, so the first pose and anguloIni
    // agree.
    flipper.transform().SetEulerAngles({0, 0, bodyAngle(false)});
    KinematicBody(flipper);
    // Two circles and a plate make up one solid on the same body. All three carry the flipper
    // material, so the ball meets the same surface wherever it lands along the arm.
    auto& pivot = flipper.AddComponent<engine::CircleCollider2D>();
    pivot.SetRadius(kPivotRadius);
    pivot.SetMaterial(look::kFlipperMaterial);
    auto& tip = flipper.AddComponent<engine::CircleCollider2D>();
    tip.SetRadius(kTipRadius);
    tip.SetOffset({sense * kFlipperLength, 0});
    tip.SetMaterial(look::kFlipperMaterial);
    auto& plate = flipper.AddComponent<engine::PolygonCollider2D>();
    plate.SetPoints(CapsulePlate(kFlipperLength, kPivotRadius, kTipRadius, sense));
    plate.SetMaterial(look::kFlipperMaterial);

    engine::Transform& t = flipper.transform();
    const Side lado = top ? Side::Top : Side::Bottom;
    const Color color = top ? palette::kTop : palette::kBottom;
    const Color dark = top ? look::kTopDark : look::kBottomDark;
    const Color light = top ? look::kTopLight : look::kBottomLight;
    auto& shadow = AddShape(t, "Sombra", vec3(kShadowOffset, 0), ShapeKind::Polygon, {1, 1}, look::kShadow,
                            look::kOrderShadow);
    shadow.points = CapsuleOutline(kFlipperLength, kPivotRadius, kTipRadius, sense);
    auto& arm = AddShape(t, "Brazo", vec2(0), ShapeKind::Polygon, {1, 1}, color, look::kOrderActor);
    arm.points = shadow.points;
    arm.outlineWidth = 0.05f;
    arm.outlineColor = dark;
    Disc(t, "Eje", {0, 0}, ShapeKind::Circle, 1.3f * kPivotRadius, light, look::kOrderActor);
    AddSideSymbol(t, "Simbolo", {0, 0}, lado, 0.2f, dark, look::kOrderActor);

    auto& ctrl = flipper.AddComponent<Ctrl_PinballBarra>();
    ctrl.anguloIni = bodyAngle(false);
    ctrl.anguloMax = bodyAngle(true);
    ctrl.posArriba = top;
    ctrl.posIzquierda = left;
    ctrl.largo = kFlipperLength;
    // Tells the control which way along local x the arm lies; it must match the sense used for the
    // colliders and the outline.
    ctrl.brazoLocal = sense;
    return ctrl;
}

Ctrl_PinballBumper& MakePinballBumper(engine::Transform& mesa) {
    GameObject& bumper = mesa.gameObject().scene().CreateObject("Bumper", &mesa);
    KinematicBody(bumper);
    ObstacleShape(bumper, kBumperRadius).SetMaterial(look::kBumperMaterial);
    engine::Transform& t = bumper.transform();
    const float d = 2 * kBumperRadius;
    Disc(t, "Sombra", kShadowOffset, ShapeKind::Circle, d, look::kShadow, look::kOrderShadow);
    // Starts at zero alpha, the value BumperPop also ends on, so the ring shows only during a pop.
    // It hangs from the bumper itself rather than from the figure, which swells separately.
    auto& flash = Disc(t, "Destello", {0, 0}, ShapeKind::Ring, d, look::kBumper.WithAlpha(0), look::kOrderActor);
    flash.ringThickness = 0.08f;
    GameObject& figure = MakeChild(t, "Figura", vec2(0));
    engine::Transform& f = figure.transform();
    auto& rim = Disc(f, "Aro", {0, 0}, ShapeKind::Circle, d, look::kBumper, look::kOrderActor);
    rim.outlineWidth = 0.06f;
    rim.outlineColor = look::kBumperDark;
    Disc(f, "Anillo", {0, 0}, ShapeKind::Ring, 0.72f * d, look::kBumperDark, look::kOrderActor).ringThickness = 0.07f;
    Disc(f, "Nucleo", {0, 0}, ShapeKind::Circle, 0.5f * d, look::kBumperCore, look::kOrderActor);
    auto& star = AddShape(f, "Estrella", vec2(0), ShapeKind::Polygon, {1, 1}, look::kBumper, look::kOrderActor);
    // Ten corners 36 degrees apart, alternating between radius 0.26 and 0.11, give five points:
    // the first tip at 90 degrees, straight up, then a notch at 126 and the next tip at 162.
    for (int i = 0; i < 10; ++i)
        star.points.push_back((i % 2 == 0 ? 0.26f : 0.11f) * Direction(90 + 36.0f * static_cast<float>(i)));

    auto& animator = bumper.AddComponent<engine::Animator>();
    animator.AddParameter("toque", engine::ParameterType::Trigger);
    animator.AddState("Reposo", std::make_shared<engine::AnimationClip>("reposo", 0.1f));
    animator.AddState("Toque", BumperPop(figure, flash));
    animator.AddAnyStateTransition("Toque", {{"toque"}}, true);
    // Has no condition: the pop runs to its end and falls back to rest without anyone resetting
    // it.
    animator.AddTransition("Toque", "Reposo", {}, true, 1);

    return ObstacleControl(bumper, animator, false);
}

Ctrl_PinballBumper& MakePinballCannon(engine::Transform& mesa) {
    GameObject& cannon = mesa.gameObject().scene().CreateObject("Canon", &mesa);
    KinematicBody(cannon);
    // A trigger lets the ball roll in instead of bouncing off. It is smaller than the drawn disc
    // of radius 0.62, so the ball visibly overlaps the cannon before it touches the mouth.
    ObstacleShape(cannon, kCannonMouth).SetIsTrigger(true);
    engine::Transform& t = cannon.transform();
    const float d = 2 * kCannonRadius;
    Disc(t, "Sombra", kShadowOffset, ShapeKind::Circle, d, look::kShadow, look::kOrderShadow);
    auto& base = Disc(t, "Base", {0, 0}, ShapeKind::Circle, d, look::kCannonBase, look::kOrderActor);
    base.outlineWidth = 0.06f;
    base.outlineColor = look::kCannonRim;
    // The barrel is 1 long and centred at 0.62, so it runs from 0.12 to 1.12 along local +y. That
    // axis is the cannon's firing line in the picture, and the aim's dots follow it.
    auto& barrel = AddShape(t, "Canon", {0, 0.62f}, ShapeKind::RoundedRect, {0.46f, 1.0f}, look::kCannonBarrel,
                            look::kOrderActor);
    barrel.cornerRadius = 0.1f;
    // A child of the barrel, so it slides back with it in the recoil.
    auto& arrow = AddShape(barrel.transform(), "Flecha", vec2(0), ShapeKind::Polygon, {1, 1}, look::kCannonGlow,
                           look::kOrderActor);
    arrow.points = {{-0.14f, 0.1f}, {0, 0.34f}, {0.14f, 0.1f}, {0.07f, 0.1f}, {0, 0.22f}, {-0.07f, 0.1f}};
    auto& hub = Disc(t, "Centro", {0, 0}, ShapeKind::Circle, 0.64f, look::kCannonRim, look::kOrderActor);
    Disc(t, "Boca", {0, 0}, ShapeKind::Ring, 0.64f, look::kCannonBase, look::kOrderActor).ringThickness = 0.06f;
    // The aim: dots along the barrel's line while the cannon holds the ball, so a player sees the shot
    // coming. They draw with the shadows, above the still table art (one layer, see BuildPinballTable).
    GameObject& aim = MakeChild(t, "Mira", vec2(0));
    // The dots sit at 1.45, 1.9, 2.35, 2.8 and 3.25, beyond the barrel's end, and shrink from 0.16
    // to 0.08 across. They share one parent so that a single switch shows or hides them all.
    for (int i = 0; i < 5; ++i)
        Disc(aim.transform(), "Punto", {0, 1.45f + 0.45f * static_cast<float>(i)}, ShapeKind::Circle,
             0.16f - 0.02f * static_cast<float>(i), look::kCannonGlow.WithAlpha(0.7f), look::kOrderShadow);
    aim.SetActive(false);

    // The picture of a shot coming: while the cannon holds the ball its hub pulses and its aim shows; a
    // flash and a recoil as it fires.
    engine::Ref<engine::ShapeRenderer> hubRef(hub);
    const auto tint = [hubRef](const Color& c) {
        if (hubRef) hubRef->color = c;
    };
    auto idle = std::make_shared<engine::AnimationClip>("reposo", 0.1f);
    idle->Active(aim, {{0, false}});
    auto charge = std::make_shared<engine::AnimationClip>("disparar", 0.4f, true);
    // The first and last colours are the same, so the pulse repeats without a visible step for as
    // long as the ball is held.
    charge->ColorTrack({{0, look::kCannonRim}, {0.2f, look::kCannonGlow}, {0.4f, look::kCannonRim}}, tint);
    charge->Active(aim, {{0, true}});
    auto fire = std::make_shared<engine::AnimationClip>("disparo", 0.25f);
    fire->ColorTrack({{0, Color::White()}, {0.25f, look::kCannonRim}}, tint);
    // The barrel jumps back by 0.16 and slides out again. The last key must equal the position the
    // barrel was built at, or it would rest somewhere else after the first shot.
    fire->LocalPosition(barrel.gameObject(), {{0, vec3(0, 0.46f, 0)}, {0.25f, vec3(0, 0.62f, 0)}});
    fire->Active(aim, {{0, false}});
    auto& animator = cannon.AddComponent<engine::Animator>();
    animator.AddParameter("disparar", engine::ParameterType::Trigger);
    animator.AddParameter("llena", engine::ParameterType::Bool);
    animator.AddState("Reposo", idle);
    animator.AddState("Carga", charge);
    animator.AddState("Disparo", fire);
    // Despite its name, this trigger starts the charging state, not the shot. The shot's picture
    // follows when llena turns false, so llena has to be true by the time Carga is entered;
    // otherwise the condition for leaving already holds and the pulse is cut short.
    animator.AddAnyStateTransition("Carga", {{"disparar"}});
    animator.AddTransition("Carga", "Disparo", {{"llena", engine::AnimatorCondition::Mode::IfNot}});
    animator.AddTransition("Disparo", "Reposo", {}, true, 1);

    return ObstacleControl(cannon, animator, true);
}

const engine::PrefabRef& PinballGoalBurst() {
    // Built on the first call and kept for the life of the program, so every ball shares one
    // prefab and the returned reference stays valid.
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfPartGol", BuildGoalBurst);
    return prefab;
}

}  // namespace duo
