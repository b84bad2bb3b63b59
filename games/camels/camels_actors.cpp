/*
 * Builds the moving pieces of the camel race from code: shapes, bodies, animation clips and the
 * controllers that use them. Balls, the puff and the rising text are prefabs, made on first
 * request and then shared, while MakeCamello and MakeLanzador build straight into the tree they
 * are given and return a controller with its references filled in. Parts are created before the
 * clips and controllers that point at them, so the order inside the builders matters.
 */
#include "games/camels/camels_actors.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/camels/camels_layout.hpp"
#include "games/camels/camels_look.hpp"
#include "games/camels/camels_shapes.hpp"
#include "games/camels/ctrl_bola_camellos.hpp"
#include "games/camels/ctrl_camello.hpp"
#include "games/camels/ctrl_lanzador_camellos.hpp"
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

constexpr float kMasaBola = 0.36f;
constexpr float kDragBola = 1.2f;
constexpr vec2 kDesplazaSombra{0.05f, -0.07f};

// --- the ball ------------------------------------------------------------------------------------------

void BuildBola(GameObject& raiz, int iJugador) {
    raiz.SetLayer(kCapaBola);
    auto& body = raiz.AddComponent<engine::Rigidbody2D>();
    // Without gravity the ball is not pulled along the table, and the drag set below slows it as
    // it rolls.
    body.SetGravityScale(0);
    body.SetMass(kMasaBola);
    body.SetDrag(kDragBola);
    // The drawing hangs from the body, so a body that turned would carry the highlight and the
    // shadow's offset round with it.
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body.SetInterpolate(true);
    auto& circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioBola);
    circulo.SetMaterial(look::kMaterialBola);

    // The shapes sit under a child of their own, so the drawing can be changed without touching
    // the body and collider on the root.
    GameObject& dibujo = MakeChild(raiz.transform(), "Dibujo");
    engine::Transform& d = dibujo.transform();
    const float diametro = 2 * kRadioBola;
    Disco(d, "Sombra", kDesplazaSombra, diametro, look::kSombra, look::kOrdenSombra);
    ShapeRenderer& cara = Disco(d, "Cara", {0, 0}, diametro, look::DeLado(iJugador), look::kOrdenBola);
    cara.outlineWidth = 0.04f;
    cara.outlineColor = look::OscuroDeLado(iJugador);
    Disco(d, "Brillo", {-0.06f, 0.06f}, 0.12f, look::ClaroDeLado(iJugador), look::kOrdenBola);

    auto& bola = raiz.AddComponent<Ctrl_BolaCamellos>();
    bola.goDibujo = dibujo;
    bola.pfRetirada = PrefabRetirada();

    // The clips' callbacks hold these references and test them before use, because a clip may
    // outlive the object it drives.
    const engine::Ref<Ctrl_BolaCamellos> ref(bola);
    const engine::Ref<ShapeRenderer> caraRef(cara);
    const Color color = cara.color;
    // This clip has no tracks: it is the state the animator rests in while the ball rolls.
    auto rodar = std::make_shared<AnimationClip>("bola rueda", 0.1f);
    auto meter = std::make_shared<AnimationClip>("bola meter", Ctrl_BolaCamellos::kTiempoHundir);
    // Sinking runs three things over kTiempoHundir: Hundir gets a progress from 0 to 1, the face
    // goes 80 per cent of the way to the hole's colour, and Metido is called at the very end.
    meter
        ->Float(
            {{0, 0.0f}, {Ctrl_BolaCamellos::kTiempoHundir, 1.0f}},
            [ref](const float& p) {
                if (ref) ref->Hundir(p);
            },
            engine::Interpolation::Smooth)
        .ColorTrack({{0, color}, {Ctrl_BolaCamellos::kTiempoHundir, Color::Lerp(color, look::kHueco, 0.8f)}},
                    [caraRef](const Color& c) {
                        if (caraRef) caraRef->color = c;
                    })
        .Event(Ctrl_BolaCamellos::kTiempoHundir, [ref] {
            if (ref) ref->Metido();
        });
    auto& animator = raiz.AddComponent<engine::Animator>();
    // The transition starts from any state, so setting the trigger is all it takes to begin the
    // sinking.
    animator.AddParameter("meter", engine::ParameterType::Trigger)
        .AddState("Rodar", rodar)
        .AddState("Meter", meter)
        .AddAnyStateTransition("Meter", {{"meter"}});
    bola.animator = animator;
}

void BuildRetirada(GameObject& raiz) {
    auto& puff = raiz.AddComponent<engine::ParticleSystem>();
    puff.duration = 0.3f;
    // All 14 particles come at the start and live at most half a second, so the puff is soon over.
    puff.bursts = {{0, 14}};
    puff.startLifetime = {0.25f, 0.5f};
    puff.startSpeed = {0.6f, 1.8f};
    puff.startSize = {0.08f, 0.18f};
    puff.startColor = look::kMarca.WithAlpha(0.8f);
    puff.startColorAlt = Color::White().WithAlpha(0.5f);
    puff.sortingOrder = look::kOrdenEfecto;
}

void BuildGanancia(GameObject& raiz) {
    // The text is built empty, so a copy shows nothing until its words are set.
    engine::Text& texto = ui::MakeText(raiz.transform(), "Texto", {0, 0}, {260, 130}, "", 96, palette::kInk, true);
    texto.outlineWidth = 8;
    texto.outlineColor = look::kTextoOscuro;
    const engine::Ref<engine::Text> ref(texto);
    auto subir = std::make_shared<AnimationClip>("ganancia sube", 0.9f);
    // Over 0.9 seconds the text climbs from 20 to 100. It swells from half size to 1.15 at 0.12 s,
    // settles at 1 by 0.25 s, and fades from 0.55 s on.
    subir
        ->LocalPosition(texto.gameObject(), {{0, vec3(0, 20, 0)}, {0.9f, vec3(0, 100, 0)}},
                        engine::Interpolation::Smooth)
        .LocalScale(texto.gameObject(), {{0, vec3(0.5f, 0.5f, 1)}, {0.12f, vec3(1.15f, 1.15f, 1)}, {0.25f, vec3(1)}})
        .Float({{0, 1.0f}, {0.55f, 1.0f}, {0.9f, 0.0f}}, [ref](const float& a) {
            if (ref) {
                ref->color.a = a;
                // The outline has its own alpha, and would stay visible after the letters faded if
                // it were not lowered too.
                ref->outlineColor.a = a;
            }
        });
    raiz.AddComponent<engine::Animator>().AddState("Sube", subir);
}

// --- the camel -----------------------------------------------------------------------------------------

struct Pata {
    // The point where the leg joins the figure, and so the point it swings about.
    vec2 cadera;
    float fase;  // +1 or -1: legs in pairs swing opposite ways
    bool lejos;  // the far side's legs, drawn darker
};
// MakeCamello builds the legs in this order and AnimarCamello looks up each phase by the same
// index, so the two lists must stay in step.
constexpr Pata kPatas[] = {
    {{-0.3f, -0.04f}, 1, false}, {{-0.2f, -0.04f}, -1, true}, {{0.2f, -0.04f}, 1, true}, {{0.3f, -0.04f}, -1, false}};
constexpr float kLargoPata = 0.46f;
// The swing goes this far to either side, so a leg sweeps 44 degrees in half a step cycle.
constexpr float kPasoGrados = 22;
constexpr float kTiempoPaso = 0.5f;
constexpr float kEscalaCamello = 1.15f;
// It follows from the muzzle drawn in Cuerpo, whose edge lies at 0.73 + 0.13 / 2 = 0.795; moving
// the head means changing this too.
constexpr float kHocico = 0.79f;  // the tip of the nose, from the figure's middle

ShapeRenderer& Pieza(engine::Transform& parent, const std::string& name, vec2 at, vec2 size, Color color,
                     ShapeKind kind = ShapeKind::RoundedRect, float corner = 0.05f) {
    ShapeRenderer& shape = AddShape(parent, name, at, kind, size, color, look::kOrdenCamello);
    shape.cornerRadius = corner;
    return shape;
}

// Pieza takes no angle, so a tilted part hangs from a node that carries the tilt.
GameObject& Inclinado(engine::Transform& parent, const std::string& name, vec2 at, float grados) {
    GameObject& node = MakeChild(parent, name, at);
    node.transform().SetLocalEulerAngles({0, 0, grados});
    return node;
}

GameObject& Cuerpo(engine::Transform& figura, int iJugador) {
    GameObject& cuerpo = MakeChild(figura, "Cuerpo");
    engine::Transform& c = cuerpo.transform();
    GameObject& cola = Inclinado(c, "Cola", vec2(-0.44f, 0.12f), -30);
    // The hair's centre lies 0.11 below the node and its height is 0.24, so its top sits at the
    // joint and the tail tilts from its root.
    Pieza(cola.transform(), "Pelo", {0, -0.11f}, {0.055f, 0.24f}, look::kCamelloOscuro, ShapeKind::RoundedRect, 0.03f);
    GameObject& cuello = Inclinado(c, "Cuello", vec2(0.47f, 0.25f), -32);
    Pieza(cuello.transform(), "Piel", {0, 0}, {0.17f, 0.46f}, look::kCamello, ShapeKind::RoundedRect, 0.08f);
    Pieza(c, "Tronco", {0, 0.07f}, {0.9f, 0.4f}, look::kCamello, ShapeKind::Circle);
    Pieza(c, "Joroba1", {-0.17f, 0.23f}, {0.36f, 0.34f}, look::kCamello, ShapeKind::Circle);
    Pieza(c, "Joroba2", {0.13f, 0.22f}, {0.3f, 0.28f}, look::kCamello, ShapeKind::Circle);
    // The blanket in the side's colour, over the back between the humps, with its fringe.
    ShapeRenderer& manta =
        Pieza(c, "Manta", {-0.02f, 0.13f}, {0.4f, 0.24f}, look::DeLado(iJugador), ShapeKind::RoundedRect, 0.07f);
    manta.outlineWidth = 0.03f;
    manta.outlineColor = look::OscuroDeLado(iJugador);
    Pieza(c, "Banda", {-0.02f, 0.13f}, {0.4f, 0.05f}, look::ClaroDeLado(iJugador), ShapeKind::RoundedRect, 0.02f);
    // The five tassels run from x = -0.18 to 0.14, centred on the blanket at -0.02, and hang at
    // its lower edge (0.13 - 0.12 = 0.01).
    for (int i = 0; i < 5; ++i)
        Pieza(c, "Fleco" + std::to_string(i), {-0.18f + 0.08f * static_cast<float>(i), 0.0f}, {0.045f, 0.06f},
              look::ClaroDeLado(iJugador), ShapeKind::Circle);
    Pieza(c, "Cabeza", {0.62f, 0.47f}, {0.32f, 0.17f}, look::kCamello, ShapeKind::Circle);
    Pieza(c, "Hocico", {0.73f, 0.44f}, {0.13f, 0.12f}, look::kCamelloClaro, ShapeKind::Circle);
    Pieza(c, "Oreja", {0.52f, 0.57f}, {0.07f, 0.11f}, look::kCamelloOscuro, ShapeKind::Circle);
    Pieza(c, "Ojo", {0.63f, 0.5f}, {0.055f, 0.055f}, look::kOjo, ShapeKind::Circle);
    return cuerpo;
}

void AnimarCamello(GameObject& figura, GameObject& cuerpo, const std::vector<GameObject*>& patas) {
    auto quieto = std::make_shared<AnimationClip>("camello quieto", 0.1f);
    auto andar = std::make_shared<AnimationClip>("camello anda", kTiempoPaso, true);
    // The still clip sets the same tracks as the walk, all to zero, so a camel that stops in
    // mid-step gets its legs and body back in place.
    quieto->LocalPosition(cuerpo, {{0, vec3(0)}});
    // The body rises twice in a cycle, at one quarter and three quarters, which is when the legs
    // pass through the upright.
    andar->LocalPosition(cuerpo, {{0, vec3(0)},
                                  {kTiempoPaso / 4, vec3(0, 0.04f, 0)},
                                  {kTiempoPaso / 2, vec3(0)},
                                  {3 * kTiempoPaso / 4, vec3(0, 0.04f, 0)},
                                  {kTiempoPaso, vec3(0)}});
    for (std::size_t i = 0; i < patas.size(); ++i) {
        const float giro = kPasoGrados * kPatas[i].fase;
        quieto->LocalEuler(*patas[i], {{0, vec3(0)}});
        // A leg of phase 1 goes from 22 to -22 degrees and back, one of phase -1 the other way.
        // The first and last keys are equal, so the loop has no jump.
        andar->LocalEuler(
            *patas[i], {{0, vec3(0, 0, giro)}, {kTiempoPaso / 2, vec3(0, 0, -giro)}, {kTiempoPaso, vec3(0, 0, giro)}},
            engine::Interpolation::Smooth);
    }
    // Speed alone switches the two states, with 0.5 as the border in both directions.
    figura.AddComponent<engine::Animator>()
        .AddParameter("velMov", engine::ParameterType::Float)
        .AddState("Quieto", quieto)
        .AddState("Andar", andar)
        .AddTransition("Quieto", "Andar", {{"velMov", engine::AnimatorCondition::Mode::Greater, 0.5f}})
        .AddTransition("Andar", "Quieto", {{"velMov", engine::AnimatorCondition::Mode::Less, 0.5f}});
}

// --- the launcher --------------------------------------------------------------------------------------

GameObject& Flecha(engine::Transform& lanzador, int iJugador) {
    // Everything is laid out along the node's own y axis from the launcher's centre, so turning
    // this one node aims the shaft, the tip and the dots together.
    GameObject& flecha = MakeChild(lanzador, "Flecha");
    engine::Transform& f = flecha.transform();
    for (int i = 0; i < 6; ++i) {
        // The six dots start 0.45 past the arrow's length and end 2.55 past it, while their alpha
        // falls from 0.5 to 0.15.
        const float y = kLargoFlecha + 0.45f + 0.42f * static_cast<float>(i);
        Disco(f, "Mira" + std::to_string(i), {0, y}, 0.1f,
              palette::kInk.WithAlpha(0.5f - 0.07f * static_cast<float>(i)), look::kOrdenSombra);
    }
    // Centre and height are 0.42 and 0.84 of the length, so the shaft starts at the launcher's
    // centre and ends under the tip.
    Rect(f, "Asta", {0, kLargoFlecha * 0.42f}, {0.16f, kLargoFlecha * 0.84f}, look::ClaroDeLado(iJugador),
         look::kOrdenFlecha, 0.08f);
    ShapeRenderer& punta =
        AddShape(f, "Punta", vec2(0, 0), ShapeKind::Polygon, {1, 1}, palette::kInk, look::kOrdenFlecha);
    punta.points = {{0, kLargoFlecha + 0.12f}, {-0.26f, kLargoFlecha - 0.3f}, {0.26f, kLargoFlecha - 0.3f}};
    punta.outlineWidth = 0.04f;
    punta.outlineColor = look::OscuroDeLado(iJugador);
    return flecha;
}

}  // namespace

const engine::PrefabRef& PrefabBola(int iJugador) {
    // The side's colours are fixed when a ball is built, hence one prefab per side. Both are made
    // on the first call, and the references returned stay valid until the program ends.
    static const engine::PrefabRef abajo =
        engine::Prefab::Make("pfBolaAbajo", [](GameObject& raiz) { BuildBola(raiz, 1); });
    static const engine::PrefabRef arriba =
        engine::Prefab::Make("pfBolaArriba", [](GameObject& raiz) { BuildBola(raiz, 2); });
    // A value other than 2 gives the bottom player's ball.
    return iJugador == 2 ? arriba : abajo;
}

const engine::PrefabRef& PrefabRetirada() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfRetirada", BuildRetirada);
    return prefab;
}

const engine::PrefabRef& PrefabGanancia() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfGanancia", BuildGanancia);
    return prefab;
}

Ctrl_Camello& MakeCamello(engine::Transform& pista, int iJugador, float carrilY, bool espejo) {
    GameObject& camello = MakeChild(pista, "Camello" + std::to_string(iJugador), vec2(kSalidaX, carrilY));
    // The camel's place on the track is the tip of its nose.
    GameObject& figura = MakeChild(camello.transform(), "Figura", vec2(-kHocico * kEscalaCamello, 0));
    engine::Transform& f = figura.transform();
    // Only y is flipped for the mirrored camel, so it still faces +x and its nose stays on the
    // node's origin: 0.79 * 1.15 = 0.9085 from the figure's middle, which the figure's offset
    // takes back. The scale is on the figure, so the camel's own node keeps its size.
    f.SetLocalScale({kEscalaCamello, espejo ? -kEscalaCamello : kEscalaCamello, 1});
    AddShape(f, "Sombra", vec2(0.02f, -0.5f), ShapeKind::Circle, {0.95f, 0.13f}, look::kSombra, look::kOrdenSombra);
    std::vector<GameObject*> patas;
    for (std::size_t i = 0; i < std::size(kPatas); ++i) {
        GameObject& pata = MakeChild(f, "Pata" + std::to_string(i), kPatas[i].cadera);
        const Color color = kPatas[i].lejos ? look::kCamelloOscuro : look::kCamello;
        // The leg is drawn half its length below the node, which puts its top at the hip, where it
        // turns.
        Pieza(pata.transform(), "Pierna", {0, -kLargoPata / 2}, {0.075f, kLargoPata}, color, ShapeKind::RoundedRect,
              0.035f);
        Pieza(pata.transform(), "Pezuna", {0.015f, -kLargoPata + 0.015f}, {0.1f, 0.05f}, look::kCamelloOscuro,
              ShapeKind::RoundedRect, 0.02f);
        patas.push_back(&pata);
    }
    GameObject& cuerpo = Cuerpo(f, iJugador);
    AnimarCamello(figura, cuerpo, patas);

    auto& ctrl = camello.AddComponent<Ctrl_Camello>();
    ctrl.iPlayer = iJugador;
    // The animator is read without a test because AnimarCamello has just added it to the figure,
    // so that call must come first.
    ctrl.animator = *figura.GetComponent<engine::Animator>();
    return ctrl;
}

Ctrl_LanzadorCamellos& MakeLanzador(engine::Transform& campo, int iJugador) {
    GameObject& lanzador = MakeChild(campo, "Lanzador" + std::to_string(iJugador), kLanzador);
    engine::Transform& l = lanzador.transform();
    ShapeRenderer& base = Disco(l, "Base", {0, 0}, 1.3f, look::OscuroDeLado(iJugador), look::kOrdenPieza);
    base.outlineWidth = 0.06f;
    base.outlineColor = look::DeLado(iJugador);
    Disco(l, "Eje", {0, 0}, 0.5f, look::DeLado(iJugador), look::kOrdenFlecha);

    auto& ctrl = lanzador.AddComponent<Ctrl_LanzadorCamellos>();
    ctrl.iJugador = iJugador;
    ctrl.goFlecha = Flecha(l, iJugador);

    // The balls left, over their sockets, and the refill bar under them.
    GameObject* marcas[3] = {};
    // Sockets at x = 1.05, 1.51 and 1.97 belong to the launcher itself, while each ball has a node
    // of its own; hiding that node leaves the empty socket in view.
    for (int i = 0; i < 3; ++i) {
        const vec2 en{1.05f + 0.46f * static_cast<float>(i), -0.3f};
        Disco(l, "Hueco" + std::to_string(i), en, 0.4f, look::kHueco, look::kOrdenHueco);
        GameObject& marca = MakeChild(l, "Bola" + std::to_string(i + 1), en);
        Disco(marca.transform(), "Cara", {0, 0}, 2 * kRadioBola * 0.85f, look::DeLado(iJugador), look::kOrdenBola);
        Disco(marca.transform(), "Brillo", {-0.05f, 0.05f}, 0.1f, look::ClaroDeLado(iJugador), look::kOrdenBola);
        marcas[i] = &marca;
    }
    ctrl.imgBolaDisponible = *marcas[0];
    ctrl.goBola2 = *marcas[1];
    ctrl.goBola3 = *marcas[2];
    constexpr float kAnchoBarra = 1.3f;
    const vec2 barra{0.82f, -0.66f};
    // The background is centred half a width to the right of barra, so its left end falls exactly
    // on that point.
    Rect(l, "FondoRecarga", barra + vec2(kAnchoBarra / 2, 0), {kAnchoBarra, 0.1f}, look::kHueco, look::kOrdenHueco,
         0.05f);
    // This node sits at the bar's left end with the bar drawn to its right, so scaling the node in
    // x makes the bar grow or shrink from the left and stay within its background.
    GameObject& recarga = MakeChild(l, "Recarga", barra);
    Rect(recarga.transform(), "Barra", {kAnchoBarra / 2, 0}, {kAnchoBarra, 0.1f}, look::ClaroDeLado(iJugador),
         look::kOrdenBola, 0.05f);
    ctrl.goBarraRecarga = recarga;
    return ctrl;
}

}  // namespace duo
