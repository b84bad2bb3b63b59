// The lane objects' templates and their effects (see jetpack_objects.hpp).
#include "games/jetpack/jetpack_objects.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "frame/icon_painting.hpp"
#include "games/jetpack/ctrl_detector_ia_jetpack.hpp"
#include "games/jetpack/ctrl_mina_jetpack.hpp"
#include "games/jetpack/ctrl_misil_jetpack.hpp"
#include "games/jetpack/ctrl_moneda_jetpack.hpp"
#include "games/jetpack/ctrl_pack_monedas_jetpack.hpp"
#include "games/jetpack/jetpack_layout.hpp"
#include "games/jetpack/jetpack_look.hpp"
#include "games/jetpack/jetpack_shapes.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace jetpack;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kParpadeoMina = 0.8f;  // seconds of one blink of the mine's light
constexpr float kParpadeoAviso = 0.4f;

// Adds a looping animator to `objeto` that drives all the given setters from one clip, so the
// parts of a sign or light blink in step. Each setter gets a factor from 1 down to `bajo` and
// back, and is moved into the clip.
void Parpadear(GameObject& objeto, float periodo, std::vector<std::function<void(const float&)>> alfas, float bajo) {
    auto clip = std::make_shared<engine::AnimationClip>(objeto.name() + " parpadea", periodo, true);
    // The first and last keys are equal so that the loop has no jump. For the mine's light the
    // values are 1 at 0 s, 0.15 at 0.4 s and 1 again at 0.8 s.
    for (auto& alfa : alfas) clip->Float({{0, 1.0f}, {periodo / 2, bajo}, {periodo, 1.0f}}, std::move(alfa));
    objeto.AddComponent<engine::Animator>().AddState("Parpadea", clip);
}

// A fiery burst with smoke, inactive until a hit shows it.
GameObject& Explosion(engine::Transform& parent, float escala) {
    // Four particle layers under one child, so that switching that child on sets off the whole
    // blast. Only the flash and the fire follow `escala`; sparks and smoke keep their size. With
    // the missile's 1.2 the flash measures 1.32 to 1.92 instead of 1.1 to 1.6.
    GameObject& explosion = MakeChild(parent, "Explosion");
    engine::Transform& x = explosion.transform();
    ParticleSystem& destello = CapaParticulas(x, "Destello");
    destello.duration = 0.25f;
    destello.bursts = {{0, 3}};
    destello.startSpeed = {0, 0.3f};
    destello.startLifetime = {0.15f, 0.25f};
    destello.startSize = {1.1f * escala, 1.6f * escala};
    destello.startColor = Color(1, 1, 1, 0.85f);
    destello.startColorAlt = look::kLlama.WithAlpha(0.85f);
    ParticleSystem& fuego = CapaParticulas(x, "Fuego");
    fuego.duration = 0.5f;
    fuego.bursts = {{0, 36}};
    fuego.startSpeed = {1, 3.5f};
    fuego.startLifetime = {0.35f, 0.8f};
    fuego.startSize = {0.18f * escala, 0.4f * escala};
    fuego.startColor = look::kFuego;
    fuego.startColorAlt = look::kFuegoAlt;
    ParticleSystem& chispas = CapaParticulas(x, "Chispas");
    chispas.duration = 0.4f;
    chispas.bursts = {{0, 22}};
    chispas.look = ParticleSystem::Look::Spark;
    chispas.startSpeed = {3, 7};
    chispas.startLifetime = {0.25f, 0.6f};
    chispas.startSize = {0.05f, 0.1f};
    chispas.startColor = look::kFuegoAlt;
    chispas.startColorAlt = Color::White();
    ParticleSystem& humo = CapaParticulas(x, "Humo");
    humo.duration = 1.5f;
    // The smoke waits 0.1 s so that the flash and the fire come first. Its last puff is gone by
    // 0.1 + 1.6 = 1.7 s, inside the 2 s the blast has before its object is removed; longer
    // lifetimes would be cut short.
    humo.bursts = {{0.1f, 14}};
    humo.startSpeed = {0.2f, 0.9f};
    humo.startLifetime = {0.8f, 1.6f};
    humo.startSize = {0.3f, 0.6f};
    humo.startColor = look::kHumo;
    humo.startColorAlt = Color::Hex(0x262b36, 0.8f);
    explosion.SetActive(false);
    return explosion;
}

void BuildMina(GameObject& raiz) {
    // The tag comes from the detector's own constant, so the computer's zones and the mine cannot
    // drift apart.
    raiz.SetTag(std::string(Ctrl_DetectorIAJetpack::kTagMina));
    raiz.SetLayer(kCapaMina);
    auto& circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioMina);
    // A trigger reports the contact without pushing the character, which must fly on through the
    // hit.
    circulo.SetIsTrigger(true);

    GameObject& imagen = MakeChild(raiz.transform(), "Imagen");
    engine::Transform& i = imagen.transform();
    // The spikes run from 44 x 0.8 = 35.2 to 44 x 1.25 = 55, so their tips reach 11 units past the
    // collider: grazing a tip is not a hit.
    ShapeRenderer& puas = Poligono(i, "Puas", icon::Star({0, 0}, kRadioMina * 1.25f, kRadioMina * 0.8f, 10, kPi / 10),
                                   look::kMina, look::kOrdenMina);
    puas.outlineWidth = 4;
    puas.outlineColor = look::kMinaBorde;
    // A diameter of 63.36, a radius of 31.68, stays inside the spikes' inner radius of 35.2 and
    // leaves a rim of their colour showing.
    const float d = 2 * kRadioMina * 0.72f;
    AddShape(i, "Cuerpo", vec2(0, 0), ShapeKind::Circle, {d, d}, look::kMinaCentro, look::kOrdenMina)
        .outlineWidth = 0;
    AddShape(i, "Brillo", vec2(-9, 10), ShapeKind::Circle, {14, 10}, Color::White().WithAlpha(0.25f),
             look::kOrdenMina);
    // The light has an object of its own to carry the animator, which fades the point and its halo
    // together. The halo passes 0.3, the alpha it is drawn with, along with its setter.
    GameObject& luz = MakeChild(i, "Luz");
    ShapeRenderer& punto = AddShape(luz.transform(), "Punto", vec2(0, 0), ShapeKind::Circle, {18, 18}, look::kMinaLuz,
                                    look::kOrdenMina);
    ShapeRenderer& halo = AddShape(luz.transform(), "Halo", vec2(0, 0), ShapeKind::Circle, {34, 34},
                                   look::kMinaLuz.WithAlpha(0.3f), look::kOrdenMina);
    Parpadear(luz, kParpadeoMina, {Alfa(punto), Alfa(halo, 0.3f)}, 0.15f);

    auto& mina = raiz.AddComponent<Ctrl_MinaJetpack>();
    mina.xInicio = kXEntrada;
    mina.xFin = kXSalida;
    mina.minY = kMinY;
    // At 280 the spike tips reach 335, still under the ceiling at 340. A larger kRadioMina needs a
    // narrower range.
    mina.maxY = kMaxY;
    // The drawing and the blast are siblings under the root, so either can be shown without the
    // other; the collider sits on the root, apart from both.
    mina.goImagen = imagen;
    mina.goExplosion = Explosion(raiz.transform(), 1);
    mina.circulo = circulo;
}

void BuildMisil(GameObject& raiz) {
    raiz.SetTag(std::string(Ctrl_DetectorIAJetpack::kTagMisil));
    raiz.SetLayer(kCapaMisil);
    auto& caja = raiz.AddComponent<engine::BoxCollider2D>();
    // The box covers the body and the tip, not the whole drawing: the fins reach 38 x 0.95 = 36.1
    // from the axis, and the box only 19.
    caja.SetSize(kTamMisil);
    caja.SetIsTrigger(true);

    GameObject& imagen = MakeChild(raiz.transform(), "Imagen");
    engine::Transform& i = imagen.transform();
    // The missile flies left, so its tip is at negative x and its fins and flame at positive x.
    // All its parts are fractions of this length and height, so a new kTamMisil reshapes drawing
    // and collider together.
    const float largo = kTamMisil.x, alto = kTamMisil.y;
    for (const float lado : {1.0f, -1.0f})
        Poligono(i, "Aleta",
                 {{largo * 0.22f, lado * alto * 0.3f}, {largo * 0.5f, lado * alto * 0.95f}, {largo * 0.5f, lado * alto * 0.3f}},
                 look::kMisilAleta, look::kOrdenMisil);
    // The body spans x from -44.2 to 59.8 and the tip's base lies at -39, so the two overlap and
    // no gap shows at the body's rounded end.
    ShapeRenderer& cuerpo =
        AddShape(i, "Cuerpo", vec2(largo * 0.06f, 0), ShapeKind::RoundedRect, {largo * 0.8f, alto * 0.62f},
                 look::kMisil, look::kOrdenMisil);
    cuerpo.cornerRadius = alto * 0.3f;
    Poligono(i, "Punta", {{-largo * 0.5f, 0}, {-largo * 0.3f, alto * 0.31f}, {-largo * 0.3f, -alto * 0.31f}},
             look::kMisilAleta, look::kOrdenMisil);
    AddShape(i, "Franja", vec2(-largo * 0.16f, 0), ShapeKind::RoundedRect, {8, alto * 0.62f}, look::kMisilAleta,
             look::kOrdenMisil);
    Chorro(i, {largo * 0.48f, 0}, -90, 40, {0.1f, 0.22f}, {2, 3.5f});  // blowing backwards, to the right

    auto& misil = raiz.AddComponent<Ctrl_MisilJetpack>();
    // Missiles start much further out than the other objects, which enter at kXEntrada: the extra
    // distance is the time the player has to act on the warning.
    misil.xInicio = kXMisil;
    misil.xFin = kXSalida;
    misil.minY = kMinY;
    misil.maxY = kMaxY;
    misil.imgMisil = imagen;
    misil.goPartExplosion = Explosion(raiz.transform(), 1.2f);
    misil.caja = caja;
}

// The sign has neither collider nor controller: it only draws, and whoever makes a copy places it
// and removes it.
void BuildAviso(GameObject& raiz) {
    GameObject& marca = MakeChild(raiz.transform(), "Marca");
    engine::Transform& m = marca.transform();
    // The dashless line marks the missile's path from the sign to the far edge. Its centre is at
    // -(470 + 540) / 2 - 40 = -545 and its width 930, so relative to the sign it runs from -1010
    // to -80: in the lane, from the left edge at -540 to 390, 80 short of the sign at 470.
    ShapeRenderer& linea = AddShape(m, "Linea", vec2(-(kXAviso + kMedioAnchoCarril) / 2 - 40, 0), ShapeKind::RoundedRect,
                                    {kXAviso + kMedioAnchoCarril - 80, 6}, look::kAviso.WithAlpha(0.35f),
                                    look::kOrdenAviso);
    linea.cornerRadius = 3;
    ShapeRenderer& triangulo =
        Poligono(m, "Triangulo", {{0, 44}, {-46, -36}, {46, -36}}, look::kAviso, look::kOrdenAviso);
    triangulo.outlineWidth = 4;
    triangulo.outlineColor = look::kMisilAleta;
    AddShape(m, "Raya", vec2(0, 6), ShapeKind::RoundedRect, {10, 36}, look::kAvisoMarca, look::kOrdenAviso)
        .cornerRadius = 5;
    AddShape(m, "Punto", vec2(0, -22), ShapeKind::Circle, {11, 11}, look::kAvisoMarca, look::kOrdenAviso);
    // Only the triangle and the line blink; the "!" is left out and stays solid, so the sign can
    // be read at every moment.
    Parpadear(marca, kParpadeoAviso, {Alfa(triangulo), Alfa(linea, 0.35f)}, 0.3f);
}

// A coin at a point of its formation, with the sparkle it gives way to.
void Moneda(engine::Transform& pack, vec2 at) {
    // Each coin has its own collider, tag and controller, so the coins of a formation are taken
    // one by one. `at` is measured from the formation's centre.
    GameObject& objeto = MakeChild(pack, "Moneda", at);
    objeto.SetTag(std::string(Ctrl_DetectorIAJetpack::kTagMoneda));
    objeto.SetLayer(kCapaMoneda);
    auto& circulo = objeto.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioMoneda);
    circulo.SetIsTrigger(true);

    GameObject& modelo = MakeChild(objeto.transform(), "Modelo");
    engine::Transform& t = modelo.transform();
    const float d = 2 * kRadioMoneda;
    ShapeRenderer& disco = AddShape(t, "Disco", vec2(0, 0), ShapeKind::Circle, {d, d}, look::kMoneda, look::kOrdenMoneda);
    disco.outlineWidth = 3;
    disco.outlineColor = look::kMonedaBorde;
    Poligono(t, "Estrella", icon::Star({0, 0}, kRadioMoneda * 0.6f, kRadioMoneda * 0.26f, 5), look::kMonedaMarca,
             look::kOrdenMoneda);

    // The sparkle is a sibling of the drawing, not its child, so it can play while the drawing is
    // hidden.
    GameObject& brillo = MakeChild(objeto.transform(), "Brillo");
    ParticleSystem& chispas = CapaParticulas(brillo.transform(), "Chispas");
    chispas.duration = 0.3f;
    chispas.bursts = {{0, 12}};
    chispas.look = ParticleSystem::Look::Spark;
    chispas.startSpeed = {1.5f, 3.5f};
    chispas.startLifetime = {0.2f, 0.45f};
    chispas.startSize = {0.05f, 0.09f};
    chispas.startColor = look::kMoneda;
    chispas.startColorAlt = Color::White();
    brillo.SetActive(false);

    auto& moneda = objeto.AddComponent<Ctrl_MonedaJetpack>();
    moneda.goModelo = modelo;
    moneda.goParticulas = brillo;
    moneda.circulo = circulo;
}

// The name becomes the prefab's, and the coins are offsets from the formation's centre in lane
// units.
struct Formacion {
    const char* nombre;
    std::vector<vec2> monedas;
};

// Each narrower than the gap between two formations (1.5 to 2 s at the lane objects' speed), so that
// formations never crowd into one another.
std::vector<Formacion> Formaciones() {
    // The step of 56 leaves 12 units between coins 44 wide. The shapes below are multiples of it,
    // so changing it scales them all, and PrefabPack works out their limits again.
    const float s = kPasoMonedas;
    std::vector<Formacion> lista;
    Formacion linea{"pfMonedasLinea", {}};
    for (int i = 0; i < 5; ++i) linea.monedas.push_back({(static_cast<float>(i) - 2) * s, 0});
    lista.push_back(linea);
    Formacion bloque{"pfMonedasBloque", {}};
    // Two rows of three: x is -56, 0 or 56, and y is -28 or 28.
    for (int fila = 0; fila < 2; ++fila)
        for (int i = 0; i < 3; ++i)
            bloque.monedas.push_back({(static_cast<float>(i) - 1) * s, (static_cast<float>(fila) - 0.5f) * s});
    lista.push_back(bloque);
    Formacion flecha{"pfMonedasFlecha", {}};
    // The arms trail back from the centre: i = -2 gives (-89.6, -84), i = 0 gives (0, 0) and i = 2
    // gives (-89.6, 84). The coin added after the loop, at x = 50.4, makes the point.
    for (int i = -2; i <= 2; ++i)
        flecha.monedas.push_back({-0.8f * s * static_cast<float>(std::abs(i)), 0.75f * s * static_cast<float>(i)});
    flecha.monedas.push_back({0.9f * s, 0});
    lista.push_back(flecha);
    Formacion onda{"pfMonedasOnda", {}};
    // Quarter turns give sines of 0, 1, 0, -1 and 0, so the heights are 0, 67.2, 0, -67.2 and 0.
    for (int i = 0; i < 5; ++i)
        onda.monedas.push_back({(static_cast<float>(i) - 2) * s, 1.2f * s * std::sin(static_cast<float>(i) * kPi / 2)});
    lista.push_back(onda);
    Formacion aro{"pfMonedasAro", {}};
    for (int i = 0; i < 6; ++i) {
        // Six coins 60 degrees apart on a radius of 67.2 are also 67.2 from their neighbours, so
        // none overlap.
        const float a = 2 * kPi * static_cast<float>(i) / 6;
        aro.monedas.push_back({1.2f * s * std::cos(a), 1.2f * s * std::sin(a)});
    }
    lista.push_back(aro);
    return lista;
}

engine::PrefabRef PrefabPack(const Formacion& formacion) {
    // The builder keeps its own copy of the coins, because the formation it was given belongs to a
    // temporary list that is gone once the prefabs have been made.
    return engine::Prefab::Make(formacion.nombre, [monedas = formacion.monedas](GameObject& raiz) {
        vec2 extension(0, 0);
        for (const vec2 at : monedas) {
            Moneda(raiz.transform(), at);
            // The largest distance from the centre on each axis, whichever side it is on. For the
            // lopsided arrow this takes the longer left side, 89.6, so its right side gets more
            // room than it needs.
            extension = glm::max(extension, glm::abs(at));
        }
        extension += vec2(kRadioMoneda);
        auto& pack = raiz.AddComponent<Ctrl_PackMonedasJetpack>();
        // The line of five has an extension of 112 + 22 = 134, so it starts at 540 + 134 + 20 =
        // 694 with its nearest edge at 560, 20 units out of view. It is removed at -694, equally
        // far past the other edge.
        pack.xInicio = kMedioAnchoCarril + extension.x + 20;
        pack.xFin = -pack.xInicio;
        // The radius in the extension is taken off again, so the limits hold for the coins'
        // centres. The wave, 89.2 high either way, gets -212.8 to 212.8, and its top coin then
        // reaches 212.8 + 67.2 = 280 at most.
        pack.minY = kMinY + extension.y - kRadioMoneda;
        pack.maxY = kMaxY - extension.y + kRadioMoneda;
    });
}

}  // namespace

const engine::PrefabRef& PrefabMina() {
    // Made on the first call and kept until the program ends, so every caller shares one prefab
    // and the reference stays valid.
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfMina", BuildMina);
    return prefab;
}

const engine::PrefabRef& PrefabMisil() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfMisil", BuildMisil);
    return prefab;
}

const engine::PrefabRef& PrefabAviso() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfAviso", BuildAviso);
    return prefab;
}

const std::vector<engine::PrefabRef>& PrefabsPackMonedas() {
    static const std::vector<engine::PrefabRef> packs = [] {
        std::vector<engine::PrefabRef> lista;
        // The prefabs keep the order of Formaciones: line, block, arrow, wave, ring.
        for (const Formacion& formacion : Formaciones()) lista.push_back(PrefabPack(formacion));
        return lista;
    }();
    return packs;
}

}  // namespace duo
