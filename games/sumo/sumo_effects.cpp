// The templates of the short effects: the clash of the robots and the blast on the spikes.
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_system.hpp"
#include "games/sumo/ctrl_efecto_temporal.hpp"
#include "games/sumo/sumo_builders.hpp"
#include "games/sumo/sumo_look.hpp"

namespace duo::sumo {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Puts each layer on a child object of its own under the effect's root, so one template can hold
// several particle systems with separate timing, look and draw order. The caller fills in the
// returned system; whatever it leaves unset, such as the look of the flash, keeps the engine's
// default.
ParticleSystem& Capa(GameObject& raiz, const std::string& nombre, int orden) {
    GameObject& capa = raiz.scene().CreateObject(nombre, &raiz.transform());
    auto& ps = capa.AddComponent<ParticleSystem>();
    ps.sortingOrder = orden;
    return ps;
}

void ConstruirChoque(GameObject& raiz) {
    // A white flash under a spray of sparks; the copy removes itself once both are gone.
    ParticleSystem& destello = Capa(raiz, "Destello", kOrdenEfectos);
    destello.duration = 0.2f;
    destello.bursts = {{0, 3}};
    destello.startSpeed = {0, 0.3f};
    destello.startLifetime = {0.12f, 0.2f};
    destello.startSize = {0.9f, 1.3f};
    destello.startColor = Color(1, 1, 1, 0.9f);
    destello.startColorAlt = Color::Hex(0xfff3b0, 0.9f);
    ParticleSystem& chispas = Capa(raiz, "Chispas", kOrdenEfectos);
    chispas.duration = 0.3f;
    chispas.bursts = {{0, 22}};
    chispas.look = ParticleSystem::Look::Spark;
    chispas.startSpeed = {3, 7};
    chispas.startLifetime = {0.2f, 0.45f};
    chispas.startSize = {0.07f, 0.13f};
    chispas.startColor = Color::Hex(0xffd23f);
    chispas.startColorAlt = Color::White();
    // The longest-lived spark lasts 0.45 s from a burst at time 0, so 0.6 s leaves 0.15 s to
    // spare. Raise this along with the lifetimes above, or the sparks are cut off in mid-flight.
    raiz.AddComponent<Ctrl_EfectoTemporal>().tVida = 0.6f;
}

// Unlike the clash, this template carries no timer of its own, so a copy stays in the scene until
// its maker removes it.
void ConstruirExplosion(GameObject& raiz) {
    // Down on the spikes, half as large as it would be on the arena.
    ParticleSystem& fuego = Capa(raiz, "Fuego", kOrdenBajoArena);
    fuego.duration = 0.5f;
    fuego.bursts = {{0, 34}};
    fuego.startSpeed = {0.6f, 2.4f};
    fuego.startLifetime = {0.4f, 0.9f};
    fuego.startSize = {0.2f, 0.42f};
    fuego.startColor = Color::Hex(0xffd23f);
    fuego.startColorAlt = Color::Hex(0xff5a1f);
    ParticleSystem& humo = Capa(raiz, "Humo", kOrdenBajoArena);
    humo.duration = 1.2f;
    // The smoke starts 0.1 s after the fire and lives up to 1.8 s, so the last of it goes at about
    // 1.9 s, a second after the last flame (0.9 s).
    humo.bursts = {{0.1f, 14}};
    humo.startSpeed = {0.2f, 0.8f};
    humo.startLifetime = {1.0f, 1.8f};
    humo.startSize = {0.35f, 0.6f};
    humo.startColor = Color::Hex(0x4a5060, 0.85f);
    humo.startColorAlt = Color::Hex(0x262b36, 0.85f);
    ParticleSystem& esquirlas = Capa(raiz, "Esquirlas", kOrdenBajoArena);
    esquirlas.duration = 0.3f;
    esquirlas.bursts = {{0, 16}};
    esquirlas.look = ParticleSystem::Look::Spark;
    esquirlas.startSpeed = {2, 4.5f};
    esquirlas.startLifetime = {0.3f, 0.6f};
    esquirlas.startSize = {0.05f, 0.09f};
    esquirlas.startColor = kMetal;
    esquirlas.startColorAlt = Color::White();
}

}  // namespace

// The template is made on the first call and shared by all later ones. Its name matters outside
// this function: the robot tests count the live clashes by it.
engine::PrefabRef PrefabChoque() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfParticulasChoque", ConstruirChoque);
    return prefab;
}

engine::PrefabRef PrefabExplosion() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfExplosion", ConstruirExplosion);
    return prefab;
}

}  // namespace duo::sumo
