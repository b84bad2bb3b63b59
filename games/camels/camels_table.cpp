/*
 * Builds the track and the two fields as trees of objects that carry the drawing, the colliders
 * and the controllers. A field is always laid out in the same local coordinates, and side 2 gets
 * its place from a half turn of the root. Solid pieces go on kCapaMesa, while holes and the drain
 * are triggers on kCapaSensor. Once a tree stands, its art up to kOrdenHueco is marked as still.
 * The builders return references to the parts that the scene has yet to wire together.
 */
#include "games/camels/camels_table.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "games/camels/camels_actors.hpp"
#include "games/camels/camels_layout.hpp"
#include "games/camels/camels_look.hpp"
#include "games/camels/camels_shapes.hpp"
#include "games/camels/camels_sounds.hpp"
#include "games/camels/ctrl_agujero_camellos.hpp"
#include "games/camels/ctrl_bola_camellos.hpp"
#include "games/camels/ctrl_bumper_camellos.hpp"
#include "games/camels/ctrl_bumper_circulo_camellos.hpp"
#include "games/camels/ctrl_lanzador_camellos.hpp"
#include "match/match_controller.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace camellos;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kAnchoPista = 10.8f;
constexpr float kCuadroMeta = 0.18f;  // the chequered finish's squares

GameObject& Nodo(engine::Transform& parent, const std::string& name, vec2 at, int layer) {
    GameObject& node = MakeChild(parent, name, at);
    node.SetLayer(layer);
    return node;
}

// A pop: scale up and back over `seconds`, with a flash of the given shape (shown only then), on the
// "agrandar" trigger.
void AnimarPop(GameObject& objeto, GameObject& cuerpo, ShapeRenderer& destello, float seconds) {
    // The clip keeps this lambda for as long as it lives, so it holds a Ref and tests it before
    // writing, in case the shape has gone first.
    const engine::Ref<ShapeRenderer> flash(destello);
    const auto alfa = [flash](const float& a) {
        if (flash) flash->color.a = a;
    };
    GameObject& brillo = destello.gameObject();
    auto quieto = std::make_shared<AnimationClip>("tope quieto", 0.1f);
    // The resting clip sets the scale to 1 and hides the flash, so an interrupted pop leaves
    // nothing behind.
    quieto->LocalScale(cuerpo, {{0, vec3(1)}}).Active(brillo, {{0, false}});
    auto pop = std::make_shared<AnimationClip>("tope agranda", seconds);
    // The growth peaks at 35% of the time and the rest is the slower return. With the 0.2 s used
    // for the bumpers, the body is 1.3 times its size at 0.07 s, while the flash fades from 0.9 to
    // 0 over the whole clip.
    pop->LocalScale(cuerpo, {{0, vec3(1)}, {seconds * 0.35f, vec3(1.3f, 1.3f, 1)}, {seconds, vec3(1)}})
        .Active(brillo, {{0, true}})
        .Float({{0, 0.9f}, {seconds, 0.0f}}, alfa);
    // The trigger starts the pop from whatever state is current. The way back has no condition and
    // is taken when the pop has played to its end.
    objeto.AddComponent<engine::Animator>()
        .AddParameter("agrandar", engine::ParameterType::Trigger)
        .AddState("Quieto", quieto)
        .AddState("Agrandar", pop)
        .AddAnyStateTransition("Agrandar", {{"agrandar"}}, true)
        .AddTransition("Agrandar", "Quieto", {}, true, 1);
}

// --- the track -----------------------------------------------------------------------------------------

// The chequered finish: a light column with the dark squares on it.
void Meta(engine::Transform& pista) {
    Rect(pista, "Meta", {kMetaX, 0}, {2 * kCuadroMeta, 2 * kMitadPista}, palette::kInk, look::kOrdenMarca);
    // Rounded rather than cut off, because a quotient that comes out a hair under a whole number
    // would lose a row.
    const int filas = static_cast<int>(std::round(2 * kMitadPista / kCuadroMeta));
    for (int fila = 0; fila < filas; ++fila) {
        // The dark squares change column from row to row: row 0 lies 0.09 right of kMetaX, row 1
        // lies 0.09 left of it. The light column behind shows through as the other squares.
        const float columna = fila % 2 == 0 ? 0.5f : -0.5f;
        const vec2 en{kMetaX + columna * kCuadroMeta, -kMitadPista + (static_cast<float>(fila) + 0.5f) * kCuadroMeta};
        Rect(pista, "Cuadro", en, vec2(kCuadroMeta), look::kTextoOscuro, look::kOrdenMarca);
    }
}

// --- a field -------------------------------------------------------------------------------------------

void Paredes(engine::Transform& campo) {
    // kFondo here is the y of the field's lower edge and kFrente that of the far one. look::kFondo
    // is something else, a colour.
    const float w = kMedioAncho, f = kFondo, n = kFrente;
    auto& paredes = Nodo(campo, "Paredes", {0, 0}, kCapaMesa).AddComponent<engine::EdgeCollider2D>();
    // An edge collider is an open line, so the first corner is repeated at the end to close the
    // fourth side.
    paredes.SetPoints({{-w, f}, {w, f}, {w, n}, {-w, n}, {-w, f}});
    paredes.SetMaterial(look::kMaterialPared);
}

void Fieltro(engine::Transform& campo, int iJugador) {
    const float w = kMedioAncho, b = kBaranda;
    const vec2 centro{0, (kFondo + kFrente) / 2};
    const float alto = kFrente - kFondo;
    ShapeRenderer& madera =
        Rect(campo, "Baranda", centro, {2 * (w + b), alto + 2 * b}, look::kMadera, look::kOrdenMadera, 0.3f);
    madera.outlineWidth = 0.05f;
    madera.outlineColor = look::kMaderaClara;
    ShapeRenderer& fieltro =
        Rect(campo, "Fieltro", centro, {2 * w, alto}, iJugador == 2 ? look::kFieltroArriba : look::kFieltroAbajo,
             look::kOrdenFieltro, 0.12f);
    fieltro.gradient = true;
    // The top of the gradient is the far end in the field's own coordinates, and the half turn of
    // field 2 carries it along.
    fieltro.gradientTop = iJugador == 2 ? look::kFieltroArribaLejos : look::kFieltroAbajoLejos;

    // Faint arcs round the launcher, the rows of the fair's stall.
    for (const float radio : {2.1f, 4.0f, 5.9f}) {
        auto& arco = MakeChild(campo, "Arco", kLanzador).AddComponent<engine::LineRenderer>();
        // Points are kept in local space, so the arcs turn with the field.
        arco.useWorldSpace = false;
        arco.width = 0.05f;
        arco.startColor = arco.endColor = look::kMarca;
        arco.sortingOrder = look::kOrdenMarca;
        // Finds the angle at which the arc comes within 0.1 of the side rail, and stops at 60
        // degrees if that comes first. The inner minimum keeps asin within its range: for an arc
        // too small to reach the rail the quotient is over 1, is cut to 1, gives 90 degrees and
        // ends as 60.
        const float limite =
            std::min(60.0f, std::asin(std::min(1.0f, (w - 0.1f) / radio)) * 180 / std::numbers::pi_v<float>);
        // The extra 0.01 keeps rounding in the repeated sum from dropping the last point. A limit
        // of 60 gives 25 points.
        for (float grados = -limite; grados <= limite + 0.01f; grados += 5) {
            // Angles are measured from straight ahead, so x takes the sine and y the cosine: 0
            // degrees gives {0, radio}.
            const float a = grados * std::numbers::pi_v<float> / 180;
            arco.positions.push_back({radio * std::sin(a), radio * std::cos(a), 0});
        }
    }
}

void Desague(engine::Transform& campo) {
    const float w = kMedioAncho, h = kHondoDesague;
    // The centre lies half the depth below the far edge, so the drain covers exactly the last h of
    // the field.
    GameObject& desague = Nodo(campo, "Desague", {0, kFrente - h / 2}, kCapaSensor);
    desague.SetTag(Ctrl_BolaCamellos::kTagDesague);
    auto& area = desague.AddComponent<engine::BoxCollider2D>();
    area.SetSize({2 * w, h});
    // A trigger reports the ball without pushing it back. The tag set above is what tells the
    // drain from a hole.
    area.SetIsTrigger(true);
    engine::Transform& d = desague.transform();
    Rect(d, "Hueco", {0, 0}, {2 * w, h}, look::kDesague, look::kOrdenHueco);
    // The line marks the side from which balls arrive. Like the arrows, it has an order above
    // kOrdenHueco and so stays out of the still layer.
    Rect(d, "Borde", {0, -h / 2}, {2 * w, 0.05f}, look::kAvisoDesague.WithAlpha(0.8f), look::kOrdenSombra);
    for (int i = 0; i < 6; ++i) {
        const float x = -w + 0.825f + 1.65f * static_cast<float>(i);
        ShapeRenderer& chevron = AddShape(d, "Flecha", vec2(x, 0.02f), ShapeKind::Polygon, {1, 1},
                                          look::kAvisoDesague.WithAlpha(0.55f), look::kOrdenSombra);
        // The fourth point lifts the middle of the base and turns the triangle into an arrowhead
        // that points at the far edge.
        chevron.points = {{-0.14f, -0.1f}, {0, 0.06f}, {0.14f, -0.1f}, {0, -0.02f}};
    }
}

Ctrl_AgujeroCamellos& Hoyo(engine::Transform& campo, const Agujero& a) {
    // The name comes from the points, so holes of equal value share one and cannot be told apart
    // by it.
    GameObject& hoyo = Nodo(campo, "Agujero" + std::to_string(a.puntos), a.en, kCapaSensor);
    hoyo.SetTag(Ctrl_AgujeroCamellos::kTag);
    engine::Transform& h = hoyo.transform();
    const Color color = look::DePuntos(a.puntos);
    // The added 0.16 of diameter is 0.08 on each side, the same as the ring's thickness, so the
    // rim surrounds the black disc instead of eating into it.
    ShapeRenderer& borde = Disco(h, "Borde", {0, 0}, 2 * a.radio + 0.16f, color, look::kOrdenHueco, ShapeKind::Ring);
    borde.ringThickness = 0.08f;
    Disco(h, "Hueco", {0, 0}, 2 * a.radio, look::kHueco, look::kOrdenHueco);
    Disco(h, "Fondo", {0, -0.04f}, 1.3f * a.radio, color.WithAlpha(0.08f), look::kOrdenHueco);
    auto& trigger = hoyo.AddComponent<engine::CircleCollider2D>();
    // The ball's radius is taken off so that a ball is caught when its centre crosses the rim, not
    // when its edge first touches it. With a hole of 0.5 and a ball of 0.2 the trigger is 0.3, and
    // the two circles meet at a distance of 0.5. A hole must therefore be larger than the ball.
    trigger.SetRadius(a.radio - kRadioBola);
    trigger.SetIsTrigger(true);

    GameObject& efecto = MakeChild(h, "Efecto");
    auto& chispas = efecto.AddComponent<engine::ParticleSystem>();
    chispas.duration = 0.4f;
    chispas.bursts = {{0, 40}};
    chispas.look = engine::ParticleSystem::Look::Spark;
    chispas.shapeRadius = a.radio * 0.8f;
    chispas.startLifetime = {0.35f, 0.75f};
    chispas.startSpeed = {2, 5.5f};
    chispas.startSize = {0.07f, 0.15f};
    chispas.startColor = color;
    chispas.startColorAlt = Color::White();
    chispas.sortingOrder = look::kOrdenEfecto;
    // Switched off once it is set up, so the burst at time 0 waits until the effect is activated
    // through goEfecto.
    efecto.SetActive(false);

    auto& agujero = hoyo.AddComponent<Ctrl_AgujeroCamellos>();
    agujero.puntos = a.puntos;
    agujero.goEfecto = efecto;
    return agujero;
}

void TopeCircular(engine::Transform& campo, const Tope& t, int index) {
    GameObject& tope = Nodo(campo, "Tope" + std::to_string(index), t.en, kCapaMesa);
    auto& circulo = tope.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(t.radio);
    circulo.SetMaterial(look::kMaterialTope);
    Disco(tope.transform(), "Sombra", {0.06f, -0.09f}, 2 * t.radio, look::kSombra, look::kOrdenSombra);
    // Only this child is scaled by the pop. The collider and the shadow stay on the root, so a
    // bumper drawn 1.3 times larger still has its true radius for the balls.
    GameObject& cuerpo = MakeChild(tope.transform(), "Cuerpo");
    engine::Transform& c = cuerpo.transform();
    ShapeRenderer& disco = Disco(c, "Disco", {0, 0}, 2 * t.radio, look::kTope, look::kOrdenPieza);
    disco.outlineWidth = 0.06f;
    disco.outlineColor = look::kTopeClaro;
    Disco(c, "Anillo", {0, 0}, 1.3f * t.radio, look::kTopeClaro, look::kOrdenPieza, ShapeKind::Ring).ringThickness =
        0.05f;
    Disco(c, "Centro", {0, 0}, 0.6f * t.radio, look::kTopeClaro, look::kOrdenPieza);
    ShapeRenderer& destello = Disco(c, "Destello", {0, 0}, 2 * t.radio + 0.2f, Color::White().WithAlpha(0),
                                    look::kOrdenEfecto, ShapeKind::Ring);
    destello.ringThickness = 0.1f;
    destello.gameObject().SetActive(false);
    // Must come before the lines below: it adds the Animator that GetComponent then looks up and
    // dereferences.
    AnimarPop(tope, cuerpo, destello, 0.2f);
    auto& bumper = tope.AddComponent<Ctrl_BumperCirculoCamellos>();
    bumper.animator = *tope.GetComponent<engine::Animator>();
    bumper.audioCochque = CamelsSounds::Cochque();
}

void BarraMovil(engine::Transform& campo, MatchController& game) {
    const vec2 mitad = (kBumperDesde + kBumperHasta) / 2.0f;
    // The bar's centre travels from end to end, so half its width sticks out at each one. A travel
    // of 4 with a bar 1 wide needs a groove of 5.
    const float recorrido = glm::length(kBumperHasta - kBumperDesde) + kBumperTam.x;
    Rect(campo, "Carril", mitad, {recorrido, 0.12f}, look::kHueco.WithAlpha(0.6f), look::kOrdenMarca, 0.06f);
    // The two end marks are siblings of the bar, not its children, or they would move along with
    // it and never be reached.
    GameObject& desde = Nodo(campo, "BumperBot", kBumperDesde, kCapaMesa);
    GameObject& hasta = Nodo(campo, "BumperTop", kBumperHasta, kCapaMesa);

    GameObject& barra = Nodo(campo, "Bumper", mitad, kCapaMesa);
    auto& body = barra.AddComponent<engine::Rigidbody2D>();
    // A kinematic body moves as it is told and is not pushed by the balls that bounce off it.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.SetGravityScale(0);
    // Smooths the drawn movement between physics steps.
    body.SetInterpolate(true);
    auto& caja = barra.AddComponent<engine::BoxCollider2D>();
    caja.SetSize(kBumperTam);
    caja.SetMaterial(look::kMaterialBarra);
    engine::Transform& b = barra.transform();
    Rect(b, "Sombra", {0.06f, -0.09f}, kBumperTam, look::kSombra, look::kOrdenSombra, kBumperTam.y / 2);
    ShapeRenderer& cara = Rect(b, "Cara", {0, 0}, kBumperTam, look::kBarra, look::kOrdenPieza, kBumperTam.y / 2);
    cara.outlineWidth = 0.04f;
    cara.outlineColor = look::kBarraRaya;
    for (int i = -1; i <= 1; ++i) {
        ShapeRenderer& raya = AddShape(b, "Raya", vec2(0.3f * static_cast<float>(i), 0), ShapeKind::Polygon, {1, 1},
                                       look::kBarraRaya, look::kOrdenPieza);
        raya.points = {{-0.1f, -0.13f}, {-0.02f, -0.13f}, {0.1f, 0.13f}, {0.02f, 0.13f}};
    }
    auto& bumper = barra.AddComponent<Ctrl_BumperCamellos>();
    bumper.body = body;
    bumper.goBot = desde;
    bumper.goTop = hasta;
    bumper.game = game;
}

// The table art under the pieces never moves or changes: drawn once into a layer, then copied.
void FondoQuieto(GameObject& raiz) { engine::MarkStaticLayer(raiz, look::kOrdenHueco); }

}  // namespace

PistaCamellos BuildPista(engine::Scene& scene) {
    GameObject& pista = scene.CreateObject("Pista");
    engine::Transform& p = pista.transform();
    Rect(p, "Arena", {0, 0}, {kAnchoPista, 2 * kMitadPista}, look::kArena, look::kOrdenFieltro);
    for (const float lado : {-1.0f, 1.0f})
        Rect(p, "Orilla", {0, lado * (kMitadPista - 0.06f)}, {kAnchoPista, 0.12f}, look::kArenaOscura,
             look::kOrdenMarca);
    // Twelve dashes at a spacing of 0.9 fill the width of 10.8, with centres from -4.95 to 4.95. A
    // change to kAnchoPista needs a new count or spacing here.
    for (int i = 0; i < 12; ++i) {
        const float x = -kAnchoPista / 2 + 0.45f + 0.9f * static_cast<float>(i);
        Rect(p, "Raya", {x, 0}, {0.5f, 0.05f}, look::kArenaClara, look::kOrdenMarca, 0.025f);
    }
    for (int decena = 1; decena < 5; ++decena) {
        // Uses the same scale as the camels' walk, 50 points from start to finish: the mark for 20
        // stands at 2/5 of the way.
        const float x = kSalidaX + static_cast<float>(decena) / 5 * (kMetaX - kSalidaX);
        Rect(p, "Marca" + std::to_string(decena * 10), {x, 0}, {0.07f, 0.34f}, look::kArenaOscura, look::kOrdenMarca,
             0.03f);
    }
    Rect(p, "Salida", {kSalidaX, 0}, {0.08f, 2 * kMitadPista}, palette::kInk.WithAlpha(0.7f), look::kOrdenMarca);
    Meta(p);
    // These three children draw nothing and serve only as positions. The camels take their start
    // and finish from the first two.
    GameObject& salida = MakeChild(p, "PosIni", vec2(kSalidaX, 0));
    GameObject& meta = MakeChild(p, "PosFin", vec2(kMetaX, 0));
    GameObject& centro = MakeChild(p, "Centro", vec2(0, 0));
    // From here on, nothing in this tree drawn at kOrdenHueco or below may move or change colour,
    // because it is not drawn afresh each frame.
    FondoQuieto(pista);
    return {pista, centro, salida, meta};
}

CampoCamellos BuildCampo(engine::Scene& scene, int iJugador, MatchController& game) {
    GameObject& campo = scene.CreateObject("Campo" + std::to_string(iJugador));
    // The half turn sends a local point (x, y) to (-x, -y), so the code below needs no second
    // layout for side 2.
    if (iJugador == 2) campo.transform().SetLocalEulerAngles({0, 0, 180});
    engine::Transform& c = campo.transform();
    Fieltro(c, iJugador);
    Paredes(c);
    Desague(c);
    std::vector<Ctrl_AgujeroCamellos*> agujeros;
    // The pointers follow the order of kAgujeros. The components belong to their objects, so the
    // list is good only while the field exists.
    for (const Agujero& a : kAgujeros) agujeros.push_back(&Hoyo(c, a));
    for (std::size_t i = 0; i < kTopes.size(); ++i) TopeCircular(c, kTopes[i], static_cast<int>(i));
    BarraMovil(c, game);
    Ctrl_LanzadorCamellos& lanzador = MakeLanzador(c, iJugador);
    FondoQuieto(campo);
    return {campo, lanzador, agujeros};
}

}  // namespace duo
