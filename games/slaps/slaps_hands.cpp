/*
 * Builds each player's hand as a tree of flat shapes, and the burst of sparks for a slap that
 * lands on it. ConstruirMano makes a root for the player and hangs two branches from it, the
 * shadow and the body, each with a scaled inner node; ConstruirSilueta and ConstruirGrillete fill
 * the body's one. Every shape is made through Pieza, which turns a layer number into a small
 * depth, so those numbers decide what covers what. The parts that change during play come back in
 * a Mano for the caller to animate.
 */
#include "games/slaps/slaps_hands.hpp"

#include <array>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/render/particle_system.hpp"
#include "games/slaps/slaps_look.hpp"
#include "match/table_parts.hpp"

namespace duo::slaps {
namespace {

using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

// Layers within a hand, back to front: a tiny depth step each, so a raised hand still passes over the
// whole of the other one.
constexpr float kPaso = 0.004f;

// Nearer is a smaller z, so a higher layer gets a more negative one: layer 7 sits at -0.028 in its
// parent's frame. All pieces share one sorting order, so two that overlap need different layers if
// it matters which is on top.
ShapeRenderer& Pieza(engine::Transform& padre, const std::string& nombre, vec2 en, int capa, ShapeKind forma,
                     vec2 tam, Color color, float esquina = 0) {
    ShapeRenderer& pieza = AddShape(padre, nombre, vec3(en, -kPaso * static_cast<float>(capa)), forma, tam, color, kOrdenManos);
    pieza.cornerRadius = esquina;
    return pieza;
}

// The radius is just under half the width, which rounds the ends of anything taller than wide: a
// finger 0.38 wide gets 0.186. For the palm, 0.49 of 1.9 is 0.931, more than half its height of
// 1.7, so that caller sets its own radius.
ShapeRenderer& Piel(engine::Transform& padre, const std::string& nombre, vec2 en, int capa, vec2 tam, Color piel) {
    ShapeRenderer& pieza = Pieza(padre, nombre, en, capa, ShapeKind::RoundedRect, tam, piel, 0.49f * tam.x);
    pieza.outlineWidth = 0.045f;
    pieza.outlineColor = kBordePiel;
    return pieza;
}

// Index to little finger, left to right as the hand's owner sees it (the thumb is on the left).
struct Dedo {
    float x, largo;
};
// Neighbours stand 0.42 or 0.43 apart, which leaves a thin gap between fingers 0.38 wide. Keep the
// gap in mind when changing either number.
constexpr std::array<Dedo, 4> kDedos{{{-0.64f, 1.12f}, {-0.21f, 1.3f}, {0.22f, 1.2f}, {0.64f, 0.92f}}};

void ConstruirSilueta(engine::Transform& cuerpo, Color piel, Color manga, Color puno) {
    // Half the palm's height is 0.85, so the fingers start at 0.55 and their lowest 0.3 is hidden
    // under the palm. The second finger, 1.3 long, is centred at 1.2 and ends at 1.85.
    const float base = kAltoPalma / 2 - 0.3f;  // where the fingers leave the palm
    // The centre comes to -2.1 and the top edge to -0.5, so the sleeve runs 0.35 under the palm
    // and no gap opens at the wrist.
    ShapeRenderer& tela = Pieza(cuerpo, "Manga", {0, -kAltoPalma / 2 - kLargoManga / 2 + 0.35f}, 0, ShapeKind::RoundedRect,
                                {kAnchoManga, kLargoManga}, manga, 0.3f);
    tela.outlineWidth = 0.05f;
    tela.outlineColor = puno;
    Pieza(cuerpo, "Puno", {0, -kAltoPalma / 2 - 0.05f}, 1, ShapeKind::RoundedRect, {kAnchoManga + 0.12f, 0.42f}, puno,
          0.18f);
    for (std::size_t i = 0; i < kDedos.size(); ++i) {
        const Dedo& d = kDedos[i];
        const std::string n = std::to_string(i);
        Piel(cuerpo, "Dedo_" + n, {d.x, base + d.largo / 2}, 2, {kAnchoDedo, d.largo}, piel);
        Pieza(cuerpo, "Una_" + n, {d.x, base + d.largo - 0.2f}, 3, ShapeKind::RoundedRect, {kAnchoDedo * 0.62f, 0.24f},
              kUna, 0.1f);
    }
    ShapeRenderer& pulgar = Piel(cuerpo, "Pulgar", {-kAnchoPalma / 2 - 0.08f, 0.05f}, 2, {0.46f, 1.05f}, piel);
    pulgar.transform().SetLocalEulerAngles({0, 0, 32});
    // Layer 4 covers the roots of the fingers and thumb and the end of the sleeve. The creases
    // need layer 5 to show on top of it.
    Piel(cuerpo, "Palma", {0, 0}, 4, {kAnchoPalma, kAltoPalma}, piel).cornerRadius = 0.6f;
    // The knuckles, faint creases across the top of the back of the hand.
    for (std::size_t i = 0; i < kDedos.size(); ++i)
        Pieza(cuerpo, "Nudillo_" + std::to_string(i), {kDedos[i].x, base + 0.05f}, 5, ShapeKind::RoundedRect,
              {0.22f, 0.06f}, kBordePiel.WithAlpha(0.45f), 0.03f);
}

// The shackle: a steel cuff round the wrist, a padlock on it and a chain to a bolt in the table behind.
GameObject& ConstruirGrillete(engine::Transform& cuerpo) {
    // Ten steps forward, -0.04, clears the hand's nearest layer, the flash at -0.028, so the whole
    // shackle draws over the hand. Its own layers count on from there.
    GameObject& grillete = MakeChild(cuerpo, "Grillete", vec3(0, -kAltoPalma / 2 - 0.1f, -kPaso * 10));
    engine::Transform& g = grillete.transform();
    const float cadena = 1.9f;
    for (int i = 0; i < 5; ++i) {
        // Links are 0.4 apart but 0.42 or 0.46 long, so they overlap as in a chain, the narrower
        // odd ones a layer nearer. They run from -0.45 to -2.05, and the bolt at -2.35 covers the
        // end of the last one.
        const float y = -0.45f - 0.4f * static_cast<float>(i);
        ShapeRenderer& eslabon = Pieza(g, "Eslabon_" + std::to_string(i), {0, y}, i % 2, ShapeKind::Ring,
                                       i % 2 ? vec2(0.2f, 0.42f) : vec2(0.3f, 0.46f), kMetal);
        eslabon.ringThickness = 0.08f;
    }
    ShapeRenderer& perno = Pieza(g, "Perno", {0, -0.45f - cadena}, 2, ShapeKind::Circle, {0.62f, 0.62f}, kMetalOscuro);
    perno.outlineWidth = 0.06f;
    perno.outlineColor = kMetal;
    ShapeRenderer& aro = Pieza(g, "Aro", {0, 0}, 3, ShapeKind::RoundedRect, {kAnchoManga + 0.34f, 0.58f}, kMetal, 0.2f);
    aro.outlineWidth = 0.07f;
    aro.outlineColor = kMetalOscuro;
    for (float x : {-0.72f, 0.72f}) Pieza(g, "Remache", {x, 0}, 4, ShapeKind::Circle, {0.14f, 0.14f}, kMetalOscuro);
    // The ring spans 0.09 to 0.59 and the padlock's body, a layer nearer, reaches up to 0.35, so
    // only the bow shows above it.
    ShapeRenderer& arco = Pieza(g, "Arco", {0, 0.34f}, 4, ShapeKind::Ring, {0.46f, 0.5f}, kMetalOscuro);
    arco.ringThickness = 0.09f;
    ShapeRenderer& candado = Pieza(g, "Candado", {0, 0.12f}, 5, ShapeKind::RoundedRect, {0.58f, 0.46f}, kMetalOscuro, 0.08f);
    candado.outlineWidth = 0.04f;
    candado.outlineColor = kMetal;
    Pieza(g, "Cerradura", {0, 0.12f}, 6, ShapeKind::Circle, {0.13f, 0.13f}, kMetal);
    grillete.SetActive(false);
    return grillete;
}

}  // namespace

Mano ConstruirMano(engine::Transform& mesa, int jugador) {
    const bool arriba = jugador == 1;
    GameObject& raiz = MakeChild(mesa, arriba ? "ManoTop" : "ManoBot", vec3(0, arriba ? kCasa : -kCasa, 0));
    // The half turn points local +y at the other hand for both players, so the same offsets serve
    // either hand. Being about z, it leaves the layers' depths alone.
    if (arriba) raiz.transform().SetLocalEulerAngles({0, 0, 180});
    const Color piel = arriba ? kPielP1 : kPielP2;
    const Color manga = arriba ? kColorP1 : kColorP2;

    // The shadow: the hand's outline in one dark shape, on the table under every hand.
    GameObject& sombra = MakeChild(raiz.transform(), "Sombra", vec3(0, 0, 0.02f));
    // The drawing scale sits on an inner node, here and under the body, so a clip can scale the
    // outer node from 1 without undoing it. The shadow hangs from the root, not the body, and so
    // stays on the table when the body is raised.
    engine::Transform& silueta = MakeChild(sombra.transform(), "Silueta").transform();
    silueta.SetLocalScale(vec3(kEscalaMano));
    Pieza(silueta, "Palma", {0, 0.35f}, 0, ShapeKind::RoundedRect, {kAnchoPalma + 0.5f, kAltoPalma + 1.1f},
          kSombra, 0.8f);
    Pieza(silueta, "Manga", {0, -kAltoPalma / 2 - kLargoManga / 2 + 0.35f}, 0, ShapeKind::RoundedRect,
          {kAnchoManga, kLargoManga}, kSombra, 0.3f);

    GameObject& cuerpo = MakeChild(raiz.transform(), "Cuerpo");
    engine::Transform& dibujo = MakeChild(cuerpo.transform(), "Dibujo").transform();
    dibujo.SetLocalScale(vec3(kEscalaMano));
    ConstruirSilueta(dibujo, piel, manga, manga * Color(0.7f, 0.7f, 0.7f, 1));
    ShapeRenderer& marca =
        Pieza(dibujo, "Golpe", {0, 0.15f}, 6, ShapeKind::Circle, {1.55f, 1.3f}, kMarcaGolpe.WithAlpha(0.8f));
    marca.outlineWidth = 0.1f;
    marca.outlineColor = kMarcaGolpe.WithAlpha(0.35f);
    ShapeRenderer& destello =
        Pieza(dibujo, "Destello", {0, 0.4f}, 7, ShapeKind::Circle, {2.7f, 3.1f}, kBrillo.WithAlpha(0.9f));
    GameObject& grillete = ConstruirGrillete(dibujo);
    // Mano holds references, so it must not be used after these objects are destroyed.
    return {raiz, cuerpo, sombra, marca, destello, grillete};
}

GameObject& ConstruirEfectoGolpe(engine::Transform& mesa, int jugador) {
    const bool arriba = jugador == 1;
    // The sparks hang from the table, not the hand, so they stay put while the hand moves. They
    // start 0.4 beyond the resting palm's centre, at y 3.1 for player 1 and -3.1 for player 2.
    GameObject& efecto = MakeChild(mesa, arriba ? "ParticulasMano1" : "ParticulasMano2",
                                   vec3(0, arriba ? kCasa + 0.4f : -kCasa - 0.4f, -1));
    auto& chispas = efecto.AddComponent<engine::ParticleSystem>();
    chispas.bursts = {{0, 46}};
    chispas.duration = 0.8f;
    // The longest life, 0.55, is shorter than the duration of 0.8, so sparks released at the start
    // are gone before the run ends.
    chispas.startLifetime = {0.25f, 0.55f};
    chispas.startSpeed = {4, 9};
    chispas.startSize = {0.12f, 0.3f};
    chispas.startColor = kBrillo;
    chispas.startColorAlt = arriba ? kColorP2 : kColorP1;  // sparks in the striker's colour too
    chispas.look = engine::ParticleSystem::Look::Spark;
    chispas.shapeRadius = 0.6f;
    chispas.sortingOrder = kOrdenEfectos;
    efecto.SetActive(false);
    return efecto;
}

}  // namespace duo::slaps
