// The arena, the colour ring in its middle and the pit of spikes below.
#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics3d/box_collider.hpp"
#include "engine/physics3d/cylinder_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/ctrl_sumo_anillo_color.hpp"
#include "games/sumo/pinchos_renderer.hpp"
#include "games/sumo/sumo_builders.hpp"
#include "games/sumo/sumo_look.hpp"
#include "games/sumo/sumo_symbols.hpp"
#include "match/table_parts.hpp"

namespace duo::sumo {
namespace {

using engine::AnimatorCondition;
using engine::GameObject;
using engine::ParameterType;
using engine::ShapeKind;
using engine::ShapeRenderer;

constexpr float kAnilloAbierto = 2.4f;   // the ring's outer diameter, open
constexpr float kAnilloCerrado = 0.34f;  // its scale once closed
constexpr float kAbrir = 0.3f;           // seconds the opening takes

// The drawn spikes and the solid floor are separate objects, because the picture is shifted to
// suit the view while the collider stays centred under the arena.
void ConstruirPozo(engine::Transform& mundo) {
    // The floor of spikes, seen past the arena; its middle sits where the view meets that depth.
    auto& pinchos = MakeChild(mundo, "PinchosVista", {0, 1.3f, kZPinchos}).AddComponent<PinchosRenderer>();
    pinchos.extension = {12, 14};
    pinchos.sortingOrder = kOrdenPozo;
    pinchos.staticLayer = true;
    // The box is 1 thick and centred 0.5 beyond kZPinchos, so its near face lies exactly at the
    // depth where the spikes are drawn.
    GameObject& suelo = MakeChild(mundo, "Pinchos", {0, 0, kZPinchos + 0.5f});
    // Ctrl_LuchadorSumo::OnCollisionEnter compares against this tag to start the explosion;
    // renaming it here alone would stop that.
    suelo.SetTag("pinchos");
    suelo.AddComponent<engine::BoxCollider>().SetSize({40, 40, 1});
}

void ConstruirPiso(engine::Transform& mundo) {
    // Centred at half its thickness, the arena has its upper face at z = 0, the plane
    // Ctrl_SumoCaida measures against, and its body extends towards the pit.
    GameObject& arena = MakeChild(mundo, "Arena", {0, 0, kGrosorArena / 2});
    arena.transform().SetLocalEulerAngles({90, 0, 0});  // the cylinder's axis along z
    auto& solido = arena.AddComponent<engine::CylinderCollider>();
    solido.SetRadius(kRadioArena);
    solido.SetHeight(kGrosorArena);
    solido.SetMaterial({.friction = 0.1f, .bounciness = 0});
    auto& bloque = arena.AddComponent<engine::MeshRenderer>();
    bloque.mesh = engine::MeshKind::Cylinder;
    // The size is in the cylinder's own axes, before the turn, so the height is the middle value.
    bloque.size = {2 * kRadioArena, kGrosorArena, 2 * kRadioArena};
    bloque.color = kArenaBorde;
    bloque.sortingOrder = kOrdenArena;

    // The volume a robot must stay in; a robot wholly outside it is out.
    GameObject& zona = MakeChild(mundo, "ZonaArena", {0, 0, -0.75f});
    // Turned like the arena and centred at -0.75 with a height of 1.5, the volume spans z from
    // -1.5 to 0, the space just above the floor.
    zona.transform().SetLocalEulerAngles({90, 0, 0});
    auto& volumen = zona.AddComponent<engine::CylinderCollider>();
    volumen.SetRadius(kRadioZona);
    volumen.SetHeight(1.5f);
    // A trigger does not block the robots; leaving it is what calls
    // Ctrl_LuchadorSumo::OnTriggerExit.
    volumen.SetIsTrigger(true);

    // Markings sit slightly in front of the floor at z = 0, followed by the ring at -0.004 and its
    // symbols at -0.006.
    engine::Transform& piso = MakeChild(mundo, "Piso", {0, 0, -0.002f}).transform();
    AddShape(piso, "Tierra", glm::vec3(0), ShapeKind::Circle, glm::vec2(2 * kRadioArena), kArena, kOrdenPiso);
    AddShape(piso, "Borde", glm::vec3(0), ShapeKind::Ring, glm::vec2(2 * kRadioArena), kArenaBorde, kOrdenMarcas).ringThickness =
        0.32f;
    // The line a robot must not wholly cross.
    AddShape(piso, "Linea", glm::vec3(0), ShapeKind::Ring, glm::vec2(2 * kRadioZona), kLinea, kOrdenMarcas).ringThickness = 0.07f;
    // The disc is 2.9 across, so it still surrounds the ring at the peak of its opening, 2.4 x
    // 1.12 = 2.688.
    AddShape(piso, "HuecoAnillo", glm::vec3(0), ShapeKind::Circle, glm::vec2(kAnilloAbierto + 0.5f), Color::Hex(0xcfb27c),
          kOrdenMarcas);
    for (int jugador = 1; jugador <= 2; ++jugador) {
        // Player 1's mark lies at positive y and player 2's at the mirrored position, each 0.1
        // closer to the centre than kSalidaRobot less half a robot.
        const float y = (jugador == 1 ? 1 : -1) * (kSalidaRobot - kLadoRobot / 2 - 0.1f);
        ShapeRenderer& marca = AddShape(piso, "Marca" + std::to_string(jugador), {0, y, 0}, ShapeKind::RoundedRect,
                                     {1.3f, 0.16f}, jugador == 1 ? kColorP1 : kColorP2, kOrdenMarcas);
        marca.cornerRadius = 0.08f;
    }
    engine::MarkStaticLayer(arena);
    engine::MarkStaticLayer(piso.gameObject());
}

// Wraps one scale track for the ring in a clip of `largo` seconds; key times are in seconds from
// the clip's start.
engine::ClipRef Escalado(const std::string& nombre, float largo, std::vector<engine::Key<glm::vec3>> claves,
                         GameObject& anillo) {
    auto clip = std::make_shared<engine::AnimationClip>(nombre, largo);
    clip->LocalScale(anillo, std::move(claves));
    return clip;
}

// Builds the ring, its three clips and its animator, then hands the match the ring, its controller
// and the matching lists of colours and symbols.
void ConstruirAnillo(engine::Transform& mundo, Ctrl_GameSumo& juego) {
    GameObject& anillo = MakeChild(mundo, "AnilloColor", {0, 0, -0.004f});
    auto& aro = anillo.AddComponent<ShapeRenderer>();
    aro.shape = ShapeKind::Ring;
    aro.size = glm::vec2(kAnilloAbierto);
    aro.ringThickness = 0.36f;
    aro.color = engine::Color::Black();  // the colour is all in the emission the match sets
    aro.sortingOrder = kOrdenAnillo;

    auto& ctrl = anillo.AddComponent<Ctrl_SumoAnilloCOlor>();
    ctrl.ctrlGame = juego;
    // The clip events capture this reference and test it, so an event that finds no controller
    // does nothing.
    engine::Ref<Ctrl_SumoAnilloCOlor> ref(ctrl);
    const glm::vec3 abierto(1), cerrado(kAnilloCerrado);
    engine::ClipRef quieto = Escalado("abierto", 0.1f, {{0, abierto}}, anillo);
    // The length must stay 1 s, because Cerrar sets the speed to 1 / t: for t = 2.5 the speed is
    // 0.4 and the clip lasts 2.5 s.
    engine::ClipRef cerrando = Escalado("cerrando", 1, {{0, abierto}, {1, cerrado}}, anillo);
    cerrando->Event(1, [ref] {
        if (ref) ref->Cerrado();
    });
    // The keys fall at 0, 0.18 and 0.3 s, with scales 0.34, 1.12 and 1. The event at the end lets
    // Abierto decide whether to close again.
    engine::ClipRef abriendo =
        Escalado("abriendo", kAbrir, {{0, cerrado}, {kAbrir * 0.6f, glm::vec3(1.12f)}, {kAbrir, abierto}}, anillo);
    abriendo->Event(kAbrir, [ref] {
        if (ref) ref->Abierto();
    });
    const AnimatorCondition cerrar{"cerrar"}, cambiar{"cambiar"};
    // The trigger "cambiar" works from the open state as well as the closing one, so Cambiar can
    // also be called on a resting ring. When the opening ends, a "cerrar" set by Abierto leads
    // straight into closing; without it, the last transition, which has no condition, brings the
    // ring to rest in "abierto".
    anillo.AddComponent<engine::Animator>()
        .AddParameter("velCerrar", ParameterType::Float, 1)
        .AddParameter("cerrar", ParameterType::Trigger)
        .AddParameter("cambiar", ParameterType::Trigger)
        .AddState("abierto", quieto)
        .AddState("cerrando", cerrando, 1, "velCerrar")
        .AddState("abriendo", abriendo)
        .AddTransition("abierto", "cerrando", {cerrar})
        .AddTransition("abriendo", "cerrando", {cerrar})
        .AddTransition("abierto", "abriendo", {cambiar})
        .AddTransition("cerrando", "abriendo", {cambiar})
        .AddTransition("abriendo", "abierto", {}, true, 1);
    juego.goAnilloCOlor = anillo;
    juego.ctrlAnilloColor = ctrl;

    // The symbols are children of the world, not of the ring, so they keep their size while the
    // ring shrinks around them. All share one spot and start hidden.
    for (std::size_t i = 0; i < kPaleta.size(); ++i) {
        ShapeRenderer& simbolo = AddShape(mundo, "SimboloAnillo_" + std::to_string(i), {0, 0, -0.006f}, ShapeKind::Polygon,
                                       {1, 1}, kPaleta[i].color, kOrdenAnillo);
        for (glm::vec2 p : ContornoSimbolo(kPaleta[i].simbolo)) simbolo.points.push_back(p * 1.15f);
        simbolo.outlineWidth = 0.07f;
        simbolo.outlineColor = kLinea;
        simbolo.gameObject().SetActive(false);
        // Both lists grow together in palette order, so one index names a colour and its symbol,
        // and it is the same index the players' buttons send. Reordering one list alone would
        // break that match.
        juego.lColores.push_back(kPaleta[i].color);
        juego.lSimbolos.emplace_back(simbolo.gameObject());
    }
}

}  // namespace

// Call this once per match object: the ring's colours and symbols are appended to its lists, so a
// second call would add them twice.
void ConstruirArena(engine::Transform& mundo, Ctrl_GameSumo& juego) {
    ConstruirPozo(mundo);
    ConstruirPiso(mundo);
    ConstruirAnillo(mundo, juego);
}

}  // namespace duo::sumo
