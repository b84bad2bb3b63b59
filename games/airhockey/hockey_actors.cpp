/*
 * Assembles the puck and the mallets as children of the table, in the same order: object, layer,
 * position, body, stacked shapes, then the controlling component. Body and Disc hold what the two
 * have in common. The returned component still needs its links to the match, such as ctrlGame,
 * which are not set here.
 */
#include "games/airhockey/hockey_actors.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/airhockey/ctrl_hockey_player.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "games/airhockey/hockey_look.hpp"
#include "games/airhockey/hockey_table.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace hockey;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;

namespace {

constexpr vec2 kShadowOffset{0.07f, -0.12f};

// A disc (or ring) `diameter` across on the actor.
engine::ShapeRenderer& Disc(GameObject& actor, const std::string& name, vec2 at, ShapeKind kind, float diameter,
                            Color color, int order = look::kOrderActor) {
    return AddShape(actor.transform(), name, at, kind, {diameter, diameter}, color, order);
}

engine::Rigidbody2D& Body(GameObject& object, float mass, float radius, const engine::PhysicsMaterial2D& material) {
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    // The table is seen from above, so no pull down the screen may act on the pieces; they move
    // only by set velocities and collisions.
    body.SetGravityScale(0);
    body.SetMass(mass);
    body.SetInterpolate(true);
    auto& circle = object.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetMaterial(material);
    // Returned so that each caller can add what differs: drag for the puck, a rotation lock for
    // the mallets.
    return body;
}

void BuildGoalBurst(GameObject& root) {
    auto& burst = root.AddComponent<engine::ParticleSystem>();
    // Particles live 1.1 s at most, so the burst has faded well before the puck's kVidaPartGol of
    // 2 s destroys it.
    burst.bursts = {{0.001f, 70}};
    burst.startLifetime = {0.5f, 1.1f};
    burst.startSpeed = {2.5f, 8};
    burst.startSize = {0.12f, 0.32f};
    burst.startColorAlt = Color::White();
    burst.sortingOrder = look::kOrderEffect;
}

}  // namespace

Ctrl_HockeyPuck& MakeHockeyPuck(engine::Transform& mesa, const GameObject& saque) {
    GameObject& puck = mesa.gameObject().scene().CreateObject("Disco", &mesa);
    puck.SetLayer(kLayerPuck);
    // A world position, because the serve marker need not share the puck's parent; the mallets are
    // placed in the table's own space instead.
    puck.transform().SetPosition(saque.transform().position());
    Body(puck, 0.5f, kPuckRadius, look::kPuckMaterial).SetDrag(0.2f);
    const float d = 2 * kPuckRadius;
    Disc(puck, "Sombra", kShadowOffset, ShapeKind::Circle, d, look::kShadow, look::kOrderShadow);
    Disc(puck, "Cara", {0, 0}, ShapeKind::Circle, d, look::kPuck);
    // The ring is sized as a share of the disc, so it follows the radius: a disc 1 across gets a
    // ring 0.62 across.
    Disc(puck, "Anillo", {0, 0}, ShapeKind::Ring, 0.62f * d, look::kPuckRing).ringThickness = 0.05f;
    auto& ctrl = puck.AddComponent<Ctrl_HockeyPuck>();
    ctrl.pfPartGol = HockeyGoalBurst();
    ctrl.velMax = 12;
    // Until the caller sets ctrlGame, the puck shows its goal bursts but reports no goal, hit or
    // exit.
    return ctrl;
}

Ctrl_HockeyPlayer& MakeHockeyMallet(engine::Transform& mesa, int numJugador) {
    const bool top = numJugador == 1;
    GameObject& mallet = mesa.gameObject().scene().CreateObject("Jugador" + std::to_string(numJugador), &mesa);
    mallet.SetLayer(kLayerMallet);
    // Negating the bottom start mirrors it through the table's origin: (0, -4) would become (0, 4)
    // for the top mallet.
    mallet.transform().SetLocalPosition({top ? -kMalletStartBottom : kMalletStartBottom, 0});
    Body(mallet, 5, kMalletRadius, look::kMalletMaterial)
        .SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    const float d = 2 * kMalletRadius;
    const Color dark = top ? look::kTopDark : look::kBottomDark;
    Disc(mallet, "Sombra", kShadowOffset, ShapeKind::Circle, d, look::kShadow, look::kOrderShadow);
    auto& base = Disc(mallet, "Base", {0, 0}, ShapeKind::Circle, d, top ? palette::kTop : palette::kBottom);
    base.outlineWidth = 0.05f;
    base.outlineColor = dark;
    Disc(mallet, "Anillo", {0, 0}, ShapeKind::Ring, 0.74f * d, dark).ringThickness = 0.07f;
    Disc(mallet, "Pomo", {0, 0}, ShapeKind::Circle, 0.42f * d, top ? look::kTopLight : look::kBottomLight);
    auto& player = mallet.AddComponent<Ctrl_HockeyPlayer>();
    // Any number but 1 makes a bottom mallet, here and in the component's own side test. For the
    // computer to choose targets, the caller must also set ctrlGame, goPuck, imgCentro and
    // goPorteriaPropia; with one missing, IACalculasPosObj returns without a decision.
    player.numJugador = numJugador;
    return player;
}

const engine::PrefabRef& HockeyGoalBurst() {
    // Made on the first call and kept for the rest of the program, so later calls share one prefab
    // and the returned reference stays valid.
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfPartGol", BuildGoalBurst);
    return prefab;
}

}  // namespace duo
