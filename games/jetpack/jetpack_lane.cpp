// The lanes (see jetpack_lane.hpp).
#include "games/jetpack/jetpack_lane.hpp"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/jetpack/ctrl_detector_ia_jetpack.hpp"
#include "games/jetpack/ctrl_fondo_jetpack.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"
#include "games/jetpack/jetpack_layout.hpp"
#include "games/jetpack/jetpack_look.hpp"
#include "games/jetpack/jetpack_objects.hpp"
#include "games/jetpack/jetpack_shapes.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace jetpack;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kMasa = 0.3f;
constexpr float kArrastre = 1;
constexpr float kAncho = 2 * kMedioAnchoCarril;
// In lane units, measured from the lane's middle. It holds for both players, because the top lane
// is the same layout turned half round.
constexpr float kSuelo = -kMedioAltoCarril;
// Both the gap between stripes and the period after which their layer wraps in Fondo. The two have
// to stay equal, or the stripes would jump at each wrap.
constexpr float kPasoFranjas = 90;

struct Colores {
    Color traje, oscuro, claro, cielo;
};

// Any number other than 2 gets the bottom player's colours.
Colores ColoresDe(int iJugador) {
    return iJugador == 2 ? Colores{palette::kTop, look::kArribaOscuro, look::kArribaClaro, look::kCieloArriba}
                         : Colores{palette::kBottom, look::kAbajoOscuro, look::kAbajoClaro, look::kCieloAbajo};
}

// A skyline standing on the floor over one period of the lane's width, drawn twice side by side so that
// it can scroll a whole period and wrap.
GameObject& Horizonte(engine::Transform& carril, const std::string& name, unsigned semilla, vec2 alturas, Color color,
                      int order, bool ventanas) {
    // The seed fixes widths, heights and gaps, so a lane gets the same skyline in each match. The
    // buildings are first listed and then drawn from that list twice; drawing fresh random numbers
    // for the second copy would make the skyline change when the layer wraps.
    GameObject& capa = MakeChild(carril, name);
    std::minstd_rand azar(semilla);
    std::uniform_real_distribution<float> ancho(70, 150), alto(alturas.x, alturas.y), hueco(6, 30), luz(0, 1);
    std::vector<std::pair<vec2, vec2>> edificios;  // centre, size
    for (float x = -kMedioAnchoCarril; x < kMedioAnchoCarril;) {
        const vec2 size(ancho(azar), alto(azar));
        // Shapes are placed by their centre, so half the size is added to stand the building on
        // the floor: one 100 by 200 is centred at x + 50, kSuelo + 100, and its foot is at kSuelo.
        edificios.push_back({{x + size.x / 2, kSuelo + size.y / 2}, size});
        x += size.x + hueco(azar);
    }
    for (const float copia : {0.0f, kAncho})
        for (const auto& [at, size] : edificios) {
            Caja(capa.transform(), "Edificio", at + vec2(copia, 0), size, color, order, 6);
            if (!ventanas) continue;
            // Seeded from the centre before the copy's shift, so that a building and its copy
            // light the same windows.
            std::minstd_rand luces(static_cast<unsigned>(at.x * 7 + 1000));
            // Rows run every 34 units from 30 below the roof to just above the floor, columns
            // every 28, and each place has an 18% chance of a lit window. A building 100 by 200
            // has rows at 170, 136, 102, 68 and 34 above the floor and columns at -30, -2 and 26:
            // 15 places, of which 2 or 3 are lit on average.
            for (float y = at.y + size.y / 2 - 30; y > kSuelo + 30; y -= 34)
                for (float dx = -size.x / 2 + 20; dx < size.x / 2 - 14; dx += 28)
                    if (std::uniform_real_distribution<float>(0, 1)(luces) < 0.18f)
                        Caja(capa.transform(), "Ventana", {at.x + copia + dx, y}, {12, 16}, look::kVentana, order, 2);
        }
    return capa;
}

// The floor or the ceiling: a solid wall, and its stripes, which scroll.
void Pared(engine::Transform& carril, engine::Transform& franjas, const std::string& name, float lado) {
    // With lado at -1 for the floor and 1 for the ceiling, half the thickness is added outwards,
    // so the inner face lies exactly at kMedioAltoCarril and the wall takes no room from the lane.
    const float y = lado * (kMedioAltoCarril + kGrosorPared / 2);
    GameObject& pared = MakeChild(carril, name, vec2(0, y));
    pared.SetLayer(kCapaPared);
    // The collider reaches 100 units past each end of the lane, while the drawn body stops at its
    // edges.
    pared.AddComponent<engine::BoxCollider2D>().SetSize({kAncho + 200, kGrosorPared});
    Caja(pared.transform(), "Cuerpo", {0, 0}, {kAncho, kGrosorPared}, look::kPared, look::kOrdenQuieto).staticLayer =
        true;
    // The edge stays over the skyline, whose buildings' feet it covers.
    Caja(pared.transform(), "Borde", {0, -lado * (kGrosorPared / 2 - 2)}, {kAncho, 4}, look::kParedBorde,
         look::kOrdenParedes);
    // Leaves 5 units of plain wall above and below each stripe.
    const float alto = kGrosorPared - 10;
    // The loop goes one step past the right edge, so a stripe is ready to come in while the layer
    // moves through its period. The stripes hang from the shared franjas object at the lane's
    // origin, not from the wall, which is why they use the lane's y; floor and ceiling thus scroll
    // as one layer while the wall and its collider stay put.
    for (float x = -kMedioAnchoCarril; x < kMedioAnchoCarril + kPasoFranjas; x += kPasoFranjas)
        Poligono(franjas, "Franja",
                 {{x, y - alto / 2}, {x + 30, y - alto / 2}, {x + 45, y + alto / 2}, {x + 15, y + alto / 2}},
                 look::kFranja, look::kOrdenParedes);
}

// Builds the still sky and four scrolling layers, then registers the layers with the component
// that moves them. The sky takes the player's colour below and a shared one above.
Ctrl_FondoJetpack& Fondo(engine::Transform& carril, const Colores& c, int iJugador) {
    auto& cielo = Caja(carril, "Cielo", {0, 0}, {kAncho, 2 * kMedioAltoCarril}, c.cielo, look::kOrdenQuieto);
    cielo.gradient = true;
    cielo.gradientTop = look::kCieloAlto;
    cielo.staticLayer = true;
    GameObject& estrellas = MakeChild(carril, "Estrellas");
    std::minstd_rand azar(0x5ee1u + static_cast<unsigned>(iJugador));
    std::uniform_real_distribution<float> x(-kMedioAnchoCarril, kMedioAnchoCarril), y(0, kMedioAltoCarril - 20),
        brillo(0.2f, 0.7f);
    // Stars are scattered over the upper half of the lane, and each has a twin one lane width to
    // the right for the wrap.
    for (int i = 0; i < 26; ++i) {
        const vec2 at(x(azar), y(azar));
        for (const float copia : {0.0f, kAncho})
            AddShape(estrellas.transform(), "Estrella", at + vec2(copia, 0), ShapeKind::Circle, {4, 4},
                     Color::White().WithAlpha(brillo(azar)), look::kOrdenCielo);
    }
    GameObject& lejos = Horizonte(carril, "Lejos", 0x1e105u + static_cast<unsigned>(iJugador), {160, 420},
                                  look::kEdificioLejano, look::kOrdenLejano, false);
    GameObject& cerca = Horizonte(carril, "Cerca", 0xce2cau + static_cast<unsigned>(iJugador), {90, 280},
                                  look::kEdificio, look::kOrdenEdificios, true);
    GameObject& franjas = MakeChild(carril, "Franjas");
    Pared(carril, franjas.transform(), "Suelo", -1);
    Pared(carril, franjas.transform(), "Techo", 1);

    auto& fondo = carril.gameObject().AddComponent<Ctrl_FondoJetpack>();
    // Each entry gives the object, its share of the distance advanced, and its period. Advancing
    // 1000 units moves the stars 100, the far skyline 250, the near one 500 and the stripes 1000,
    // which is 11 periods of 90 and 10 more. A period must match the spacing of the copies made
    // above, or the wrap shows.
    fondo.capas = {{estrellas, 0.1f, kAncho}, {lejos, 0.25f, kAncho}, {cerca, 0.5f, kAncho}, {franjas, 1, kPasoFranjas}};
    fondo.medioAnchoVisto = kMedioAnchoCarril;
    return fondo;
}

// The pilot, facing the way it flies (+x), with its jetpack on its back; the flame's emitter points down
// from the nozzle. Its animator: "golpe" shakes it and flashes it red, "moneda" makes it swell in a gold
// glow.
GameObject& Piloto(engine::Transform& personaje, const Colores& c, engine::ParticleSystem*& llama,
                   engine::Ref<engine::Animator>& animator) {
    // The drawing is a child of the character, so the clips can shake and swell it without
    // touching the body or the collider that physics uses.
    GameObject& dibujo = MakeChild(personaje, "Piloto");
    engine::Transform& d = dibujo.transform();
    d.SetLocalScale({kEscalaPiloto, kEscalaPiloto, 1});
    const int o = look::kOrdenPersonaje;
    // The parts share one drawing order, so which covers which rests on the sequence they are
    // added in: the glow comes first to lie behind the pilot, and the flash last to lie over it.
    // Both start clear.
    ShapeRenderer& brillo = AddShape(d, "Brillo", {0, 0}, ShapeKind::Circle, {150, 150}, look::kMoneda.WithAlpha(0), o);
    Caja(d, "Mochila", {-30, -2}, {30, 62}, look::kMetal, o, 10).outlineWidth = 0;
    Caja(d, "Tobera", {-30, -38}, {20, 14}, look::kMetalOscuro, o, 4);
    Caja(d, "Correa", {-14, 4}, {8, 44}, look::kMetalOscuro, o, 3);
    for (const float x : {-4.0f, 14.0f}) Caja(d, "Pierna", {x, -42}, {14, 26}, c.oscuro, o, 6);
    ShapeRenderer& cuerpo = Caja(d, "Cuerpo", {5, -8}, {40, 56}, c.traje, o, 14);
    cuerpo.outlineWidth = 3;
    cuerpo.outlineColor = c.oscuro;
    Caja(d, "Brazo", {18, -6}, {30, 12}, c.oscuro, o, 6);
    ShapeRenderer& casco = AddShape(d, "Casco", {6, 36}, ShapeKind::Circle, {46, 46}, c.claro, o);
    casco.outlineWidth = 3;
    casco.outlineColor = c.oscuro;
    Caja(d, "Visor", {17, 38}, {22, 16}, look::kVisor, o, 7);
    AddShape(d, "Reflejo", {20, 42}, ShapeKind::Circle, {6, 5}, Color::White().WithAlpha(0.8f), o);
    ShapeRenderer& destello = Poligono(d, "Destello", {{-48, -56}, {34, -56}, {34, 60}, {-48, 60}},
                                       look::kDestello.WithAlpha(0), o);

    engine::ParticleSystem& fuego = Chorro(d, {-30, -46}, 180, 90, {0.2f, 0.36f}, {3, 4.5f});  // down from the nozzle
    fuego.playOnAwake = false;  // it burns only while thrusting
    llama = &fuego;

    // The three clips each write the same four things: position, scale, flash and glow. That lets
    // any of them cut another short without leftovers: a coin taken 0.1 s into a hit puts the
    // pilot back at its place and clears the red flash.
    auto quieto = std::make_shared<AnimationClip>("piloto quieto", 0.1f);
    const vec3 escala(kEscalaPiloto, kEscalaPiloto, 1);
    quieto->LocalPosition(dibujo, {{0, vec3(0)}})
        .LocalScale(dibujo, {{0, escala}})
        .Float({{0, 0.0f}}, Alfa(destello))
        .Float({{0, 0.0f}}, Alfa(brillo));
    // The shake swings to both sides with shrinking reach and ends at zero, where the idle clip
    // holds it. The flash beats twice, at 0.75 and again at 0.6, before it fades out.
    auto golpe = std::make_shared<AnimationClip>("piloto golpe", 0.45f);
    golpe
        ->LocalPosition(dibujo, {{0, vec3(0)},
                                 {0.05f, vec3(12, 0, 0)},
                                 {0.12f, vec3(-10, 5, 0)},
                                 {0.2f, vec3(7, -4, 0)},
                                 {0.3f, vec3(-4, 0, 0)},
                                 {0.45f, vec3(0)}})
        .LocalScale(dibujo, {{0, escala}})
        .Float({{0, 0.75f}, {0.1f, 0.1f}, {0.18f, 0.6f}, {0.45f, 0.0f}}, Alfa(destello))
        .Float({{0, 0.0f}}, Alfa(brillo));
    auto moneda = std::make_shared<AnimationClip>("piloto moneda", 0.3f);
    // Scale keys are absolute, so the swell is a multiple of the pilot's own scale; a plain 1.12
    // would make the pilot jump to another size.
    moneda->LocalPosition(dibujo, {{0, vec3(0)}})
        .LocalScale(dibujo, {{0, escala}, {0.08f, escala * vec3(1.12f, 1.12f, 1)}, {0.3f, escala}})
        .Float({{0, 0.0f}}, Alfa(destello))
        .Float({{0, 0.45f}, {0.3f, 0.0f}}, Alfa(brillo));
    // Either trigger is taken from whatever state is playing, and the way back to "Quieto" has no
    // condition: it is taken when the clip has run once. The state names in the transitions must
    // match those added here.
    auto& anim = dibujo.AddComponent<engine::Animator>();
    anim.AddParameter("golpe", engine::ParameterType::Trigger)
        .AddParameter("moneda", engine::ParameterType::Trigger)
        .AddState("Quieto", quieto)
        .AddState("Golpe", golpe)
        .AddState("Moneda", moneda)
        .AddAnyStateTransition("Golpe", {{"golpe"}}, true)
        .AddAnyStateTransition("Moneda", {{"moneda"}}, true)
        .AddTransition("Golpe", "Quieto", {}, true, 1)
        .AddTransition("Moneda", "Quieto", {}, true, 1);
    animator = anim;
    return dibujo;
}

Ctrl_JetpackUsuario& Personaje(engine::Transform& carril, int iJugador, const Colores& c,
                               engine::ParticleSystem*& llama) {
    // Starts standing on the floor: the centre is half the character's height above it.
    GameObject& objeto = MakeChild(carril, "Personaje" + std::to_string(iJugador),
                                   vec2(kXPersonaje, kSuelo + kTamPersonaje.y / 2));
    objeto.SetTag(std::string(Ctrl_JetpackUsuario::kTag));
    objeto.SetLayer(kCapaPersonaje);
    auto& body = objeto.AddComponent<engine::Rigidbody2D>();
    body.SetMass(kMasa);
    body.SetDrag(kArrastre);
    body.SetGravityScale(iJugador == 2 ? -1.0f : 1.0f);  // towards the lane's own floor
    // The character keeps its x while the scenery and the lane objects move past it, so thrust and
    // gravity change its height alone. Without the frozen rotation, a knock could tip it over.
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX | engine::RigidbodyConstraints2D::FreezeRotation);
    // Physics runs in fixed steps, and interpolation smooths the drawn position between them.
    body.SetInterpolate(true);
    auto& caja = objeto.AddComponent<engine::BoxCollider2D>();
    caja.SetSize(kTamPersonaje);
    // No bounce, so a character that reaches the floor or ceiling stays against it instead of
    // springing back.
    caja.SetMaterial({.friction = 0, .bounciness = 0});

    auto& usuario = objeto.AddComponent<Ctrl_JetpackUsuario>();
    usuario.iJugador = iJugador;
    usuario.body = body;
    // Comes after the component is added, because Piloto stores the animator in it; the flame goes
    // out through llama to BuildCarril.
    Piloto(objeto.transform(), c, llama, usuario.animDibujo);
    return usuario;
}

}  // namespace

// Builds one lane complete with its character, in the same local layout for either player: flight
// towards +x, floor at negative y. The objects belong to the scene, and the result just refers to
// them.
JetpackCarril BuildCarril(engine::Transform& mundo, int iJugador) {
    const bool arriba = iJugador == 2;
    const Colores c = ColoresDe(iJugador);
    GameObject& carril = mundo.gameObject().scene().CreateObject("CarrilP" + std::to_string(iJugador), &mundo);
    engine::Transform& t = carril.transform();
    // The position, scale and half turn on the lane carry everything below it. For player 2, local
    // (100, 50) lands at world x = -100 * kEscalaCarril and y = kDistanciaCarril - 50 *
    // kEscalaCarril, so up in that lane is down in the world. Velocities and gravity are in world
    // terms and do not turn with it, hence the reversed gravity scale in Personaje.
    t.SetLocalPosition({0, arriba ? kDistanciaCarril : -kDistanciaCarril, 0});
    t.SetLocalScale({kEscalaCarril, kEscalaCarril, 1});
    if (arriba) t.SetLocalEulerAngles({0, 0, 180});

    Ctrl_FondoJetpack& fondo = Fondo(t, c, iJugador);
    // Null until Piloto, called through Personaje, fills it in. The return below dereferences it,
    // so the character has to be built first.
    engine::ParticleSystem* llama = nullptr;
    Ctrl_JetpackUsuario& usuario = Personaje(t, iJugador, c, llama);

    // The mine and the warning are made once with the lane and start inactive. The warning already
    // has its x, and its height of 0 is just a starting value.
    GameObject& mina = engine::Instantiate(PrefabMina(), &t);
    mina.SetActive(false);
    GameObject& aviso = engine::Instantiate(PrefabAviso(), &t);
    aviso.transform().SetLocalPosition({kXAviso, 0, 0});
    aviso.SetActive(false);
    return {carril, usuario, *llama, fondo, mina, aviso};
}

// Gives a character the zones its computer pilot chooses between. They are appended in the order
// of kAlturasZonas, and that order matters: on equal scores the earlier zone wins. A second call
// for the same lane would add a second set to the list.
void MakeZonasCpu(const JetpackCarril& carril) {
    Ctrl_JetpackUsuario& usuario = carril.usuario;
    for (const float y : kAlturasZonas) {
        GameObject& objeto = MakeChild(carril.carril.transform(), "ZonaCPU", vec2((kXZona.x + kXZona.y) / 2, y));
        objeto.SetLayer(kCapaZona);
        auto& caja = objeto.AddComponent<engine::BoxCollider2D>();
        caja.SetSize({kXZona.y - kXZona.x, kAltoZona});
        // A trigger reports what enters and leaves without pushing it, so mines, coins and
        // missiles fly through.
        caja.SetIsTrigger(true);
        auto& zona = objeto.AddComponent<Ctrl_DetectorIAJetpack>();
        // The link runs both ways: the zone knows its character, and the character's list holds
        // the zone.
        zona.jetpack = usuario;
        usuario.lDetectoresCPU.push_back(zona);
    }
}

// Switches off contact between each pair of the lane's layers, a layer with itself included, then
// allows the few pairs the game needs. The order matters, as the first pass would wipe out pairs
// allowed before it. Layers not listed here keep their settings.
void ApartarCapas() {
    using engine::Physics2D;
    constexpr int kCapas[] = {kCapaPersonaje, kCapaPared, kCapaMina, kCapaMoneda, kCapaMisil, kCapaZona};
    for (const int a : kCapas)
        for (const int b : kCapas) Physics2D::IgnoreLayerCollision(a, b, true);
    struct Par {
        int a, b;
    };
    // Of the 21 possible pairs these 8 stay on. Coins meet mines so that a formation can lose the
    // coins that overlap one. The character and the zones are left apart, so the pilot flying
    // through a zone is not picked up by it, and mines, coins and missiles pass through the walls.
    constexpr Par kSeTocan[] = {{kCapaPersonaje, kCapaPared}, {kCapaPersonaje, kCapaMina}, {kCapaPersonaje, kCapaMoneda},
                                {kCapaPersonaje, kCapaMisil}, {kCapaMoneda, kCapaMina},    {kCapaZona, kCapaMina},
                                {kCapaZona, kCapaMoneda},     {kCapaZona, kCapaMisil}};
    for (const Par& par : kSeTocan) Physics2D::IgnoreLayerCollision(par.a, par.b, false);
}

}  // namespace duo
