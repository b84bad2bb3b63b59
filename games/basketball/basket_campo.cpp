/*
 * Assembles one basketball court and the ball template from primitive shapes, lines and colliders,
 * placed by the constants of the layout and look headers. ConstruirCampo hands the court's
 * transform to one helper per part, each adding children in the bottom court's own coordinates,
 * with the centre line at y = 0 and the floor below; the top court is the same build turned by 180
 * degrees. What is drawn and what is solid are separate objects, so moving a part usually means
 * changing both. The helpers also fill in the references Ctrl_CampoBasket needs, such as the net,
 * the hoop sensor, the effects and the spawn corners.
 */
#include "games/basketball/basket_campo.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "games/basketball/basket_layout.hpp"
#include "games/basketball/basket_look.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_pelota_basket.hpp"
#include "games/basketball/ctrl_red_basket.hpp"
#include "games/basketball/ctrl_sensor_canasta.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace basket;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Transform;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The side's colour marks the rim's front, the floor's edge and the board's outline; its darker
// shade gives the rim's back half and the padding. The last two are the foot and the top of the
// wall's gradient.
struct ColoresCampo {
    Color lado, ladoOscuro, pared, paredAlta;
};

// Any number other than 1 gets the bottom court's colours.
ColoresCampo Colores(int iJugador) {
    if (iJugador == 1) return {palette::kTop, Color::Hex(0x1f4fa8), look::kParedArriba, look::kParedArribaAlta};
    return {palette::kBottom, Color::Hex(0xb23a18), look::kParedAbajo, look::kParedAbajoAlta};
}

// Takes two opposite corners and turns them into the centre and size that AddShape wants, so min
// must be the lower left one. Corners {0, 0} and {2, 1} give a centre of (1, 0.5) and a size of
// (2, 1). It adds no collider.
engine::ShapeRenderer& Rect(Transform& parent, const std::string& name, vec2 min, vec2 max, Color color, int order,
                            float corner = 0) {
    auto& shape = AddShape(parent, name, (min + max) / 2.0f, ShapeKind::RoundedRect, max - min, color, order);
    shape.cornerRadius = corner;
    return shape;
}

// An invisible box that balls bounce off: a collider with no shape of its own, centred on `at`.
// Whatever the player sees there is drawn by a separate Rect.
GameObject& Solido(Transform& parent, const std::string& name, vec2 at, vec2 size) {
    GameObject& object = MakeChild(parent, name, at);
    object.SetLayer(kCapaCampo);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetMaterial(look::kMaterialCampo);
    return object;
}

engine::LineRenderer& Linea(Transform& parent, const std::string& name, std::vector<vec3> points, float width,
                            Color color, int order) {
    auto& line = MakeChild(parent, name).AddComponent<engine::LineRenderer>();
    line.positions = std::move(points);
    // Points are relative to the parent, so seams follow their ball and the net turns with the top
    // court.
    line.useWorldSpace = false;
    line.width = width;
    line.startColor = line.endColor = color;
    line.sortingOrder = order;
    return line;
}

// Samples an arc as 11 points, both ends included, with angles in radians. From -0.95 to 0.95 the
// step is 0.19.
std::vector<vec3> Arco(float desde, float hasta, float radio, vec2 centro) {
    std::vector<vec3> points;
    for (int i = 0; i <= 10; ++i) {
        const float a = desde + (hasta - desde) * static_cast<float>(i) / 10;
        points.push_back(vec3(centro + radio * vec2(std::cos(a), std::sin(a)), 0));
    }
    return points;
}

// The seams of a ball of radius r: across, up and the two curves.
void Costuras(Transform& t, float r, float w, Color color, int order) {
    const float e = r * 0.96f;
    Linea(t, "CosturaV", {{0, -e, 0}, {0, e, 0}}, w, color, order);
    Linea(t, "CosturaH", {{-e, 0, 0}, {e, 0, 0}}, w, color, order);
    // The circle's centre lies outside the ball, so just a shallow curve shows: its middle reaches
    // x = -1.18r + 0.78r = -0.4r, and its ends, at about (-0.73r, ±0.63r), are some 0.96r from the
    // centre, level with the straight seams' ends.
    Linea(t, "CosturaI", Arco(-0.95f, 0.95f, r * 0.78f, {-r * 1.18f, 0}), w, color, order);
    // The mirror image: angles around pi make this arc bulge left, to x = 0.4r.
    Linea(t, "CosturaD", Arco(kPi - 0.95f, kPi + 0.95f, r * 0.78f, {r * 1.18f, 0}), w, color, order);
}

void Pared(Transform& c, const ColoresCampo& colores) {
    auto& pared = Rect(c, "Pared", {-kMitadAncho, -kMitadAlto}, {kMitadAncho, 0}, colores.pared, look::kOrdenPared);
    pared.gradient = true;
    pared.gradientTop = colores.paredAlta;
    // Padding along the foot of the wall, panels above it, and the hall's emblem.
    Rect(c, "Zocalo", {-kMitadAncho, kSueloY}, {kMitadAncho, kSueloY + 0.42f}, colores.ladoOscuro.WithAlpha(0.35f),
         look::kOrdenMarca);
    // Starts at 1 so that no line falls on the wall's left edge; the five lines stand 0.9 to 4.5
    // from it.
    for (int i = 1; i < 6; ++i) {
        const float x = -kMitadAncho + 0.9f * static_cast<float>(i);
        Rect(c, "Panel" + std::to_string(i), {x - 0.012f, kSueloY + 0.5f}, {x + 0.012f, -0.15f}, look::kPanel,
             look::kOrdenMarca);
    }
    // The hall's emblem, a faint ball.
    GameObject& emblema = MakeChild(c, "Emblema", vec2(-0.75f, -1.15f));
    Transform& e = emblema.transform();
    const Color tinta = colores.lado.WithAlpha(0.14f);
    // One width for both the ring and the seams, so the emblem looks drawn with a single stroke.
    const float r = 0.72f, w = 0.045f;
    AddShape(e, "Contorno", vec2(0, 0), ShapeKind::Ring, vec2(2 * r), tinta, look::kOrdenMarca).ringThickness = w;
    Costuras(e, r, w, tinta, look::kOrdenMarca);
}

void Suelo(Transform& c, const ColoresCampo& colores) {
    // The box is 0.6 tall and centred 0.3 below kSueloY, which puts its top face exactly on the
    // floor line. It runs 0.5 past each side, under the side walls, so no gap opens in the
    // corners.
    GameObject& suelo = Solido(c, "Suelo", {0, kSueloY - 0.3f}, {2 * kMitadAncho + 1, 0.6f});
    // The side walls and the board share this layer and material; the tag marks the floor apart
    // from them.
    suelo.SetTag("suelo_basket");
    auto& madera =
        Rect(c, "Madera", {-kMitadAncho, -kMitadAlto}, {kMitadAncho, kSueloY}, look::kSueloOscuro, look::kOrdenSuelo);
    madera.gradient = true;
    madera.gradientTop = look::kSuelo;
    Rect(c, "Veta", {-kMitadAncho, kSueloY - 0.24f}, {kMitadAncho, kSueloY - 0.225f}, look::kTabla, look::kOrdenSuelo);
    // Odd joints are shifted by 0.3 so the boards look uneven: the offsets from the left edge are
    // 0.45, 1.70, 2.35, 3.60, 4.25 and 5.50. Each joint stops just above the grain line drawn
    // before.
    for (int i = 0; i < 6; ++i) {
        const float x = -kMitadAncho + 0.45f + 0.95f * static_cast<float>(i) + (i % 2 == 0 ? 0 : 0.3f);
        Rect(c, "Junta" + std::to_string(i), {x, kSueloY - 0.22f}, {x + 0.015f, kSueloY}, look::kTabla,
             look::kOrdenSuelo);
    }
    Rect(c, "Borde", {-kMitadAncho, kSueloY - 0.035f}, {kMitadAncho, kSueloY}, colores.lado, look::kOrdenSuelo);
}

// The rim seen a little from above: its back half behind the ball, its front half before it.
void Aro(Transform& c, const ColoresCampo& colores) {
    // The ellipse's outer half width equals the distance from the hoop's middle to each rim
    // collider's centre, so the drawn ends meet the solid ones.
    const float ancho = kMitadAbertura + kRadioAro, alto = 0.085f, grosor = 0.038f;
    auto& atras =
        AddShape(c, "AroAtras", kAro, ShapeKind::Ring, {2 * ancho, 2 * alto}, colores.ladoOscuro, look::kOrdenAroAtras);
    atras.ringThickness = grosor;
    std::vector<vec2> frente;
    // The front half is a closed band of 34 points: 17 along the outer edge from left to right,
    // then 17 back along the inner edge. Angles from pi to 2 pi have a negative sine, which gives
    // the lower half. At the halfway step the outer point is 0.085 below the rim's middle and the
    // inner one 0.047.
    constexpr int kPasos = 16;
    for (int i = 0; i <= kPasos; ++i) {
        const float a = kPi + kPi * static_cast<float>(i) / kPasos;
        frente.push_back(kAro + vec2(ancho * std::cos(a), alto * std::sin(a)));
    }
    // Runs backwards so that the outline closes on itself; in the same direction as the outer edge
    // it would cross itself.
    for (int i = kPasos; i >= 0; --i) {
        const float a = kPi + kPi * static_cast<float>(i) / kPasos;
        frente.push_back(kAro + vec2((ancho - grosor) * std::cos(a), (alto - grosor) * std::sin(a)));
    }
    // The points already include kAro, so the shape sits at the court's origin with a size of 1.
    AddShape(c, "AroDelante", vec2(0, 0), ShapeKind::Polygon, {1, 1}, colores.lado, look::kOrdenAroDelante).points =
        std::move(frente);
    // Just the rim's two ends are solid, one small circle each. Their centres stand kRadioAro
    // outside the opening, so the clear gap between them is exactly twice kMitadAbertura, the same
    // half width the hoop's sensor gets.
    for (const float lado : {-1.0f, 1.0f}) {
        GameObject& punta =
            MakeChild(c, lado < 0 ? "AroCerca" : "AroLejos", kAro + vec2(lado * (kMitadAbertura + kRadioAro), 0));
        punta.SetLayer(kCapaCampo);
        auto& circulo = punta.AddComponent<engine::CircleCollider2D>();
        circulo.SetRadius(kRadioAro);
        circulo.SetMaterial(look::kMaterialCampo);
    }
    // Starts 0.02 inside the rim's outer edge, so no slit shows between the two, and ends behind
    // the board.
    Rect(c, "Soporte", {kAro.x + ancho - 0.02f, kAro.y - 0.025f}, {kTablero.x, kAro.y + 0.025f}, look::kPoste,
         look::kOrdenTablero);
}

// The collider has the exact board size, while the drawn board is 0.02 wider on each side. The
// arm, post and base are drawn without colliders, so balls do not touch them.
void Tablero(Transform& c, const ColoresCampo& colores) {
    Solido(c, "Tablero", kTablero, kTamTablero);
    auto& tabla = Rect(c, "Tabla", kTablero - kTamTablero / 2.0f - vec2(0.02f, 0),
                       kTablero + kTamTablero / 2.0f + vec2(0.02f, 0), look::kTablero, look::kOrdenTablero, 0.03f);
    tabla.outlineWidth = 0.025f;
    tabla.outlineColor = colores.lado;
    // The arm is centred 0.2 above the board's middle, and the post ends at the arm's upper edge
    // so that the two join flush.
    const float brazoY = kTablero.y + 0.2f;
    Rect(c, "Brazo", {kTablero.x, brazoY - 0.04f}, {kPosteX, brazoY + 0.04f}, look::kPoste, look::kOrdenPoste);
    Rect(c, "Poste", {kPosteX - 0.06f, kSueloY}, {kPosteX + 0.06f, brazoY + 0.04f}, look::kPoste, look::kOrdenPoste,
         0.03f);
    Rect(c, "Base", {kPosteX - 0.22f, kSueloY}, {kPosteX + 0.22f, kSueloY + 0.1f}, look::kPoste, look::kOrdenPoste,
         0.03f);
}

constexpr int kHebras = 6;  // strands from the rim down
constexpr int kFilas = 4;   // points along each strand, the rim's included
constexpr float kLargoRed = 0.42f;

// The net stretched to `largo` of its rest length, its foot `estrecho` of its rest width.
Ctrl_RedBasket::Cuadro FormaRed(float largo, float estrecho) {
    // The top row depends on neither argument, so the net stays hung on the rim while its foot
    // moves. At rest the foot is 0.42 down and 0.6 of the opening wide; with 1.3 and 0.8 it is
    // 0.546 down and 0.48 of the opening wide.
    const float arriba = kMitadAbertura + 0.01f, abajo = 0.6f * kMitadAbertura * estrecho;
    const auto punto = [&](int hebra, int fila) {
        // 0 at the rim and 1 at the foot: the four rows lie at 0, 1/3, 2/3 and 1.
        const float f = static_cast<float>(fila) / (kFilas - 1);
        const float mitad = arriba + (abajo - arriba) * f;
        const float x = -mitad + 2 * mitad * static_cast<float>(hebra) / (kHebras - 1);
        return vec3(x, -kLargoRed * largo * f, 0);
    };
    // A frame is nine polylines, six strands followed by three rows of knots. Frames must keep
    // this count and order, because the net's line renderers are created one per polyline of the
    // first frame.
    Ctrl_RedBasket::Cuadro cuadro;
    for (int h = 0; h < kHebras; ++h) {
        std::vector<vec3>& hebra = cuadro.emplace_back();
        for (int f = 0; f < kFilas; ++f) hebra.push_back(punto(h, f));
    }
    // Starts at row 1 because row 0 is the rim itself. The 0.03 shift up or down applies to the
    // rows alone; the strands keep their straight points.
    for (int f = 1; f < kFilas; ++f) {  // the rows of knots, zig-zagging between the strands
        std::vector<vec3>& fila = cuadro.emplace_back();
        for (int h = 0; h < kHebras; ++h) fila.push_back(punto(h, f) + vec3(0, h % 2 == 0 ? 0.03f : -0.03f, 0));
    }
    return cuadro;
}

// Builds the net's object at the rim, so the frames' points are measured from kAro.
Ctrl_RedBasket& Red(Transform& c) {
    GameObject& objeto = MakeChild(c, "Red", kAro);
    auto& red = objeto.AddComponent<Ctrl_RedBasket>();
    // The third frame is the furthest stretch, with the foot 0.609 down; the fourth is the
    // rebound, at 0.378, shorter and slightly wider than at rest. The first must stay the rest
    // shape, since the lines below are made from it.
    red.lSprites = {FormaRed(1, 1), FormaRed(1.3f, 0.8f), FormaRed(1.45f, 0.68f), FormaRed(0.9f, 1.06f),
                    FormaRed(1, 1)};
    const Ctrl_RedBasket::Cuadro& reposo = red.lSprites.front();
    for (std::size_t i = 0; i < reposo.size(); ++i)
        red.lineas.push_back(
            Linea(objeto.transform(), "Hebra" + std::to_string(i), reposo[i], 0.018f, look::kRed, look::kOrdenRed));
    return red;
}

// The object is left inactive so that a burst timed at 0 does not go off when the court is built.
// The caller sets the particle values afterwards and stores the object in the court.
engine::ParticleSystem& Efecto(Transform& c, const std::string& name, vec2 at) {
    GameObject& objeto = MakeChild(c, name, at);
    auto& ps = objeto.AddComponent<engine::ParticleSystem>();
    ps.sortingOrder = look::kOrdenEfecto;
    objeto.SetActive(false);
    return ps;
}

// Two effects near the rim: a single burst of 26 particles in the side's colour and white, and a
// larger one of 60 sparks with 40 more 0.12 s later, thrown faster and lasting longer.
void Efectos(Transform& c, Ctrl_CampoBasket& campo, const ColoresCampo& colores) {
    auto& puntos = Efecto(c, "EfectoPuntos", kAro - vec2(0, 0.3f));
    puntos.bursts = {{0, 26}};
    puntos.startSpeed = {1.2f, 2.6f};
    puntos.startLifetime = {0.4f, 0.8f};
    puntos.startSize = {0.05f, 0.11f};
    puntos.startColor = colores.lado;
    puntos.startColorAlt = Color::White();
    campo.goPuntos = puntos.gameObject();

    auto& explosion = Efecto(c, "EfectoExplosion", kAro - vec2(0, 0.2f));
    explosion.bursts = {{0, 60}, {0.12f, 40}};
    explosion.startSpeed = {2, 5};
    explosion.startLifetime = {0.6f, 1.2f};
    explosion.startSize = {0.08f, 0.18f};
    explosion.startColor = palette::kAccent;
    explosion.startColorAlt = colores.lado;
    explosion.shapeRadius = 0.2f;
    explosion.look = engine::ParticleSystem::Look::Spark;
    campo.goExplosion = explosion.gameObject();
}

void PulsoAura(GameObject& aura) {
    auto clip = std::make_shared<engine::AnimationClip>("aura", 0.9f, true);
    // The first and last keys are equal, so the pulse repeats without a jump.
    clip->LocalScale(aura, {{0, vec3(1)}, {0.45f, vec3(1.14f)}, {0.9f, vec3(1)}}, engine::Interpolation::Smooth);
    aura.AddComponent<engine::Animator>().AddState("Pulso", clip);
}

// Fills in the ball template. Body and collider sit on the root, while the ring and the ball's
// picture are separate children, so the aura's pulse scales neither the collider nor the picture.
// Ctrl_PelotaBasket comes last because it is given references to the parts made before it.
void BuildPelota(GameObject& raiz) {
    const float r = kRadioPelota;
    raiz.SetLayer(kCapaPelota);
    auto& body = raiz.AddComponent<engine::Rigidbody2D>();
    body.SetMass(0.6f);
    body.SetInterpolate(true);
    auto& circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(r);
    circulo.SetMaterial(look::kMaterialPelota);

    GameObject& aura = MakeChild(raiz.transform(), "Aura");
    // The ring's outer edge stands 0.08 clear of the ball before the pulse enlarges it.
    AddShape(aura.transform(), "Anillo", vec2(0, 0), ShapeKind::Ring, vec2(2 * r + 0.16f), look::kAura.WithAlpha(0.8f),
             look::kOrdenAura)
        .ringThickness = 0.035f;
    PulsoAura(aura);

    GameObject& imagen = MakeChild(raiz.transform(), "ImgPelota");
    Transform& i = imagen.transform();
    auto& bola = AddShape(i, "Bola", vec2(0, 0), ShapeKind::Circle, vec2(2 * r), look::kPelota, look::kOrdenPelota);
    bola.outlineWidth = 0.018f;
    bola.outlineColor = look::kPelotaBorde;
    Costuras(i, r, 0.014f, look::kCostura, look::kOrdenCostura);

    // Made directly rather than through Linea, so it keeps the renderer's default coordinate
    // space. It has no points yet; the ball's controller receives it as lineR.
    auto& linea = MakeChild(raiz.transform(), "Trayectoria").AddComponent<engine::LineRenderer>();
    linea.width = 0.035f;
    linea.startColor = look::kLinea;
    linea.endColor = look::kLineaFin;
    linea.sortingOrder = look::kOrdenLinea;

    auto& pelota = raiz.AddComponent<Ctrl_PelotaBasket>();
    pelota.body = body;
    pelota.lineR = linea;
    pelota.imgPelota = imagen;
    pelota.goAura = aura;
}

// The hall behind the balls (wall, board, post, the rim's back half) never moves or changes: drawn once
// into a layer, then copied.
void FondoQuieto(GameObject& campo) { engine::MarkStaticLayer(campo, look::kOrdenAroAtras); }

}  // namespace

const engine::PrefabRef& PrefabPelota() {
    // Made on the first call and kept until the program ends, so both courts share one template
    // and the returned reference stays valid.
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfPelota", BuildPelota);
    return prefab;
}

// Builds a whole court and returns references to objects the scene holds, so they must not be used
// after the scene has let them go.
CampoConstruido ConstruirCampo(engine::Scene& scene, int iJugador) {
    const bool arriba = iJugador == 1;
    const ColoresCampo colores = Colores(iJugador);
    GameObject& objeto = scene.CreateObject(arriba ? "CampoArriba" : "CampoAbajo");
    // A turn, not a mirror image: a part at (1, -2) lands at (-1, 2), so the top court's board is
    // on the opposite side of the screen.
    if (arriba) objeto.transform().SetLocalEulerAngles({0, 0, 180});
    Transform& c = objeto.transform();
    auto& campo = objeto.AddComponent<Ctrl_CampoBasket>();
    campo.iJugador = iJugador;
    // Turning the object does not turn the world's axes, so this sign carries the flip: multiplied
    // by a world y speed, it is positive for a ball going up its own court.
    campo.dirGravedad = arriba ? -1 : 1;
    campo.pfPelota = PrefabPelota();
    campo.margenCentro = kMargenCentro;

    Pared(c, colores);
    Suelo(c, colores);
    // The inner faces lie exactly at the court's half width. The walls run 0.5 past both ends, and
    // nothing solid closes the court at the centre line, so a hard throw can leave it.
    Solido(c, "ParedIzquierda", {-kMitadAncho - 0.3f, -kMitadAlto / 2}, {0.6f, kMitadAlto + 1});
    Solido(c, "ParedDerecha", {kMitadAncho + 0.3f, -kMitadAlto / 2}, {0.6f, kMitadAlto + 1});
    Tablero(c, colores);
    Aro(c, colores);
    campo.red = Red(c);
    // The mouth lies kBajoAro below the rim, and the sensor and the court each hold a reference to
    // the other.
    auto& sensor = MakeChild(c, "Canasta", kAro - vec2(0, kBajoAro)).AddComponent<Ctrl_SensorCanasta>();
    sensor.campo = campo;
    sensor.mitadAncho = kMitadAbertura;
    campo.sensor = sensor;
    // The corners are child objects so that they turn with the court.
    campo.goPosMin = MakeChild(c, "PosMin", kPosMin);
    campo.goPosMax = MakeChild(c, "PosMax", kPosMax);
    Efectos(c, campo, colores);
    // Called once the court's shapes exist; the aim marker created afterwards draws nothing.
    FondoQuieto(objeto);
    return {campo, MakeChild(c, "ObjetivoCpu", kObjetivoCpu)};
}

// Stands outside both courts at the world's origin, reaching 0.04 into each.
GameObject& ConstruirCentro(engine::Scene& scene) {
    GameObject& centro = scene.CreateObject("Centro");
    Rect(centro.transform(), "Divisoria", {-kMitadAncho, -0.04f}, {kMitadAncho, 0.04f}, look::kDivisoria,
         look::kOrdenEfecto);
    return centro;
}

}  // namespace duo
