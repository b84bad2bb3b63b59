// The ninjas and the computer's zones (see ninjas_actors.hpp).
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/ninjas/ctrl_cpu_ninja.hpp"
#include "games/ninjas/ctrl_ninja.hpp"
#include "games/ninjas/ctrl_zona_ia_ninja.hpp"
#include "games/ninjas/ninjas_actors.hpp"
#include "games/ninjas/ninjas_layout.hpp"
#include "games/ninjas/ninjas_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace ninjas;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

namespace {

// `traje` colours the body and the head, `oscuro` the belt and the limbs, so the limbs stand out
// against the body.
struct Colores {
    Color traje, oscuro;
};

// Player 1 is the top side; any other number gets the bottom side's colours.
Colores ColoresDe(int iJugador) {
    return iJugador == 1 ? Colores{palette::kTop, look::kArribaOscuro} : Colores{palette::kBottom, look::kAbajoOscuro};
}

// A limb from a joint to its end, as a rounded bar.
void Extremidad(engine::Transform& parent, vec2 desde, vec2 hasta, Color color) {
    // The bar is centred between the two points and turned along the line joining them. From the
    // hip to the first front foot, d is (0.18, -0.28): 0.33 long, turned about -57 degrees. The
    // extra 0.09 lets the rounded ends reach past both points, so joints show no gap.
    const vec2 d = hasta - desde;
    GameObject& barra = MakeChild(parent, "Extremidad", (desde + hasta) * 0.5f);
    barra.transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    AddShape(barra.transform(), "Barra", vec2(0, 0), ShapeKind::RoundedRect, {glm::length(d) + 0.09f, 0.1f}, color,
             look::kOrdenExtremidad)
        .cornerRadius = 0.05f;
}

// One picture of the run cycle: where the feet and the hands are (the figure faces +x, its feet at -0.5).
struct Postura {
    // End points only, measured from the figure's centre; the limbs start at kCadera and kHombro,
    // which don't move between pictures.
    vec2 pieDelante, pieDetras, manoDelante, manoDetras;
};
// A full stride in four pictures: the third is the first with front and rear limbs exchanged, and
// the fourth is the second likewise. Changing one picture means changing its partner, or the run
// will limp.
constexpr std::array<Postura, 4> kPosturas{{
    {{0.17f, -0.46f}, {-0.17f, -0.44f}, {0.17f, -0.02f}, {-0.16f, -0.1f}},
    {{0.07f, -0.48f}, {-0.05f, -0.36f}, {0.08f, -0.13f}, {-0.06f, -0.15f}},
    {{-0.17f, -0.44f}, {0.17f, -0.46f}, {-0.16f, -0.1f}, {0.17f, -0.02f}},
    {{-0.05f, -0.36f}, {0.07f, -0.48f}, {-0.06f, -0.15f}, {0.08f, -0.13f}},
}};
constexpr vec2 kCadera{-0.01f, -0.18f};
constexpr vec2 kHombro{0.0f, 0.05f};

// The drawn runner: body, hooded head, mask and headband shared by every picture, and the pictures.
GameObject& Figura(engine::Transform& ninja, const Colores& c, std::vector<engine::Ref<GameObject>>& pictures) {
    // The figure is a child of the ninja so that a jump can turn it over without turning the
    // ninja's box or its hit effect. Its origin is the ninja's, 0.5 above the feet, which is why
    // kYNinjaAbajo lies 0.5 above the pavement.
    GameObject& figura = MakeChild(ninja, "Figura");
    engine::Transform& f = figura.transform();
    const auto parte = [&f](const char* nombre, vec2 at, ShapeKind kind, vec2 size, Color color,
                            int orden) -> ShapeRenderer& { return AddShape(f, nombre, at, kind, size, color, orden); };
    ShapeRenderer& cuerpo =
        parte("Cuerpo", {-0.01f, -0.05f}, ShapeKind::RoundedRect, {0.3f, 0.36f}, c.traje, look::kOrdenNinja);
    cuerpo.cornerRadius = 0.1f;
    parte("Cinturon", {-0.01f, -0.15f}, ShapeKind::RoundedRect, {0.31f, 0.05f}, c.oscuro, look::kOrdenNinja);
    parte("Cabeza", {0.03f, 0.27f}, ShapeKind::Circle, {0.38f, 0.38f}, c.traje, look::kOrdenNinja);
    parte("Mascara", {0.1f, 0.28f}, ShapeKind::RoundedRect, {0.28f, 0.1f}, look::kMascara, look::kOrdenNinjaDetalle)
        .cornerRadius = 0.05f;
    for (const float x : {0.12f, 0.2f})
        parte("Ojo", {x, 0.28f}, ShapeKind::Circle, {0.05f, 0.05f}, look::kOjos, look::kOrdenNinjaDetalle);
    parte("Cinta", {0.03f, 0.39f}, ShapeKind::RoundedRect, {0.38f, 0.05f}, look::kCinta, look::kOrdenNinjaDetalle);
    ShapeRenderer& lazo = parte("Lazo", {0, 0}, ShapeKind::Polygon, {1, 1}, look::kCinta, look::kOrdenNinjaDetalle);
    lazo.points = {{-0.14f, 0.41f}, {-0.44f, 0.47f}, {-0.38f, 0.38f}, {-0.46f, 0.3f}, {-0.14f, 0.37f}};

    // The body parts above are made once; only the limbs are repeated for each picture. This
    // function doesn't choose which picture shows.
    for (std::size_t i = 0; i < kPosturas.size(); ++i) {
        const Postura& p = kPosturas[i];
        GameObject& dibujo = MakeChild(f, "Postura" + std::to_string(i));
        engine::Transform& d = dibujo.transform();
        Extremidad(d, kCadera, p.pieDetras, c.oscuro);
        Extremidad(d, kHombro, p.manoDetras, c.oscuro);
        Extremidad(d, kCadera, p.pieDelante, c.oscuro);
        Extremidad(d, kHombro, p.manoDelante, c.oscuro);
        // Kept in the order of kPosturas, so stepping through the list in order plays the run.
        pictures.emplace_back(dibujo);
    }
    return figura;
}

// The jump from `desde` to `hasta` height: there in kTLlegada, fast at first and gently at the end, the
// runner turning over (its picture's height flips sign) on the way; then it holds until the landing.
engine::ClipRef Salto(const std::string& nombre, GameObject& ninja, GameObject& figura, float desde, float hasta) {
    // The clip lasts the whole 0.6 s, but its last key is at 0.45 s; the remaining 0.15 s are the
    // hold.
    auto clip = std::make_shared<AnimationClip>(nombre, kTSalto);
    std::vector<engine::Key<vec3>> alturas;
    constexpr int kPasos = 8;
    for (int i = 0; i <= kPasos; ++i) {
        const float u = static_cast<float>(i) / kPasos;
        // Eases out: halfway through the climb, at 0.225 s, three quarters of the way is done, so
        // a jump from -1.3 to 0.5 is already at 0.05. The first step, 0.056 s, covers about 0.42
        // units, and that early gain is what clears a spike met late.
        const float avance = 1 - (1 - u) * (1 - u);
        // The track sets the whole position, so x is pinned to kXNinja while the clip plays, and a
        // ninja moved sideways would be pulled back.
        alturas.push_back({u * kTLlegada, {kXNinja, desde + (hasta - desde) * avance, 0}});
    }
    clip->LocalPosition(ninja, std::move(alturas));
    // Going up starts upright and ends upside down; going down is the reverse. The turn ends at
    // 0.36 s, before the ninja reaches the other height. The start must match the pose the other
    // jump left, or the figure would snap.
    const float antes = desde < hasta ? 1.0f : -1.0f;
    clip->LocalScale(figura, {{0, {1, antes, 1}}, {kTLlegada * 0.8f, {1, -antes, 1}}}, engine::Interpolation::Smooth);
    return clip;
}

// Needs ninja.img to be set already, since the puff hangs from it.
void Efectos(Ctrl_Ninja& ninja, const Colores& c) {
    // The puff at its feet, under the figure so that it follows the runner's way up.
    GameObject& puff = MakeChild(ninja.img->transform(), "Salto", vec2(0, -0.45f));
    engine::ParticleSystem& polvo = CapaParticulas(puff.transform(), "Polvo");
    polvo.duration = 0.25f;
    polvo.bursts = {{0, 10}};
    polvo.startSpeed = {0.6f, 1.6f};
    polvo.startLifetime = {0.2f, 0.4f};
    polvo.startSize = {0.1f, 0.22f};
    polvo.startColor = Color(0.85f, 0.88f, 0.95f, 0.6f);
    polvo.startColorAlt = Color(0.6f, 0.64f, 0.75f, 0.5f);
    // Both effects are built inactive and handed to the ninja, which has the references it needs
    // to show them.
    puff.SetActive(false);
    ninja.goPartSaltar = puff;

    // Hung from the ninja itself, not the figure, because a burst at the centre has no need to
    // turn over with the runner.
    GameObject& golpe = MakeChild(ninja.transform(), "Golpe");
    engine::ParticleSystem& estrellas = CapaParticulas(golpe.transform(), "Estrellas");
    estrellas.duration = 0.3f;
    estrellas.bursts = {{0, 18}};
    estrellas.look = engine::ParticleSystem::Look::Spark;
    estrellas.startSpeed = {2, 5};
    estrellas.startLifetime = {0.3f, 0.6f};
    estrellas.startSize = {0.07f, 0.14f};
    estrellas.startColor = Color::Hex(0xff3b30);
    estrellas.startColorAlt = Color::White();
    engine::ParticleSystem& destello = CapaParticulas(golpe.transform(), "Destello");
    destello.duration = 0.2f;
    destello.bursts = {{0, 2}};
    destello.startSpeed = {0, 0.2f};
    destello.startLifetime = {0.15f, 0.25f};
    destello.startSize = {0.9f, 1.2f};
    destello.startColor = Color::Hex(0xff3b30, 0.55f);
    destello.startColorAlt = c.traje.WithAlpha(0.4f);
    golpe.SetActive(false);
    ninja.goPartSangre = golpe;
}

// A trigger box over [x0, x1] x [y0, y1] of the street.
Ctrl_ZonaIaNinja& Zona(engine::Transform& parent, const std::string& nombre, float y0, float y1) {
    // The box is centred on its object, so the object stands at the middle of the band. Along x
    // every zone runs from -1.9 to -1.2; the lower one spans -1.8 to -0.9 in height, so its centre
    // is (-1.55, -1.35) and its size 0.7 by 0.9.
    GameObject& objeto = MakeChild(parent, nombre, vec2((kZonaDesde + kZonaHasta) / 2, (y0 + y1) / 2));
    objeto.SetLayer(kCapaZona);
    auto& caja = objeto.AddComponent<engine::BoxCollider2D>();
    caja.SetSize({kZonaHasta - kZonaDesde, y1 - y0});
    caja.SetIsTrigger(true);
    return objeto.AddComponent<Ctrl_ZonaIaNinja>();
}

}  // namespace

// Builds a runner standing on the pavement in the street's own frame, so the same code serves both
// streets. The order inside matters: the figure comes first, then the effects that hang from it,
// and last the jump clips, which move the ninja and flip the figure.
Ctrl_Ninja& MakeNinja(engine::Transform& calle, int iJugador) {
    const Colores c = ColoresDe(iJugador);
    GameObject& objeto = MakeChild(calle, "Ninja" + std::to_string(iJugador), vec2(kXNinja, kYNinjaAbajo));
    objeto.SetLayer(kCapaNinja);
    auto& caja = objeto.AddComponent<engine::BoxCollider2D>();
    caja.SetSize(kCajaNinja);
    caja.SetIsTrigger(true);

    auto& ninja = objeto.AddComponent<Ctrl_Ninja>();
    ninja.iJugador = iJugador;
    // The same constant as the length of the jump clips, so the script and the animation agree on
    // when the landing comes.
    ninja.tSalto = kTSalto;
    GameObject& figura = Figura(objeto.transform(), c, ninja.lSpritesAct);
    ninja.img = figura;
    Efectos(ninja, c);

    auto& animator = objeto.AddComponent<engine::Animator>();
    // Each name serves three times: as the trigger, as the state it leads to and as the clip's
    // name. The transitions below rely on trigger and state being spelt the same.
    const std::string subir = ninja.TriggerSubir(), bajar = ninja.TriggerBajar();
    // "Quieto" has a clip with no tracks, so resting in it moves nothing. The jumps start from any
    // state, so the animator itself doesn't refuse one in mid-air; that has to be decided before a
    // trigger is set.
    animator.AddParameter(subir, engine::ParameterType::Trigger)
        .AddParameter(bajar, engine::ParameterType::Trigger)
        .AddState("Quieto", std::make_shared<AnimationClip>("ninja quieto", 0.01f))
        .AddState(subir, Salto(subir, objeto, figura, kYNinjaAbajo, kYNinjaArriba))
        .AddState(bajar, Salto(bajar, objeto, figura, kYNinjaArriba, kYNinjaAbajo))
        .AddAnyStateTransition(subir, {{subir}})
        .AddAnyStateTransition(bajar, {{bajar}});
    // Built switched off, like the computer's script, so the jump clips cannot move the ninja
    // until it is enabled.
    animator.SetEnabled(false);
    ninja.animator = animator;
    return ninja;
}

// Gives the given ninja a computer player. The zones hang from an object at the street's origin
// and not from the ninja, so they stay put while it jumps.
Ctrl_CPUNinja& MakeCpuNinja(engine::Transform& calle, Ctrl_Ninja& ninja) {
    GameObject& objeto = MakeChild(calle, "CPU");
    engine::Transform& t = objeto.transform();
    auto& cpu = objeto.AddComponent<Ctrl_CPUNinja>();
    // Stays off until something enables it, so building it doesn't by itself take the ninja over.
    cpu.SetEnabled(false);
    cpu.ninja = ninja;
    // The bands come out as -1.8 to -0.9, -0.8 to 0 and 0.1 to 1. Coins, of radius 0.2 at -1.3,
    // -0.4 and 0.5, fit wholly inside one each, and spikes lie in the lower or the upper band.
    // Moving a height or a limit in the layout means checking this again.
    cpu.zonaAbajo = Zona(t, "ZonaAbajo", kSuelo, kLimiteBajo - kHuecoZonas);
    cpu.zonaMid = Zona(t, "ZonaMid", kLimiteBajo + kHuecoZonas, kLimiteAlto - kHuecoZonas);
    cpu.zonaArriba = Zona(t, "ZonaArriba", kLimiteAlto + kHuecoZonas, kTecho);
    return cpu;
}

}  // namespace duo
