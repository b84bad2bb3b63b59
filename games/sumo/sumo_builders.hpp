#pragma once
// The pieces the Sumo scene is built from (sumo_scene.cpp puts them together): the arena with its ring
// and the pit below, the two robots, the players' bands, and the effects' templates.
//
// Effects: the clash is a white flash under a spray of sparks, gone in 0.6 s; the blast on the spikes
// is fire, smoke and shards, drawn at the spikes' depth (so, as a robot there, behind the arena), and
// the robot that made it removes it 5 s later.
#include "engine/core/prefab.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_GameSumo;
class Ctrl_LuchadorSumo;

namespace sumo {

// Draw order of the world, back to front. The arena's floor is drawn in layers by order rather than by
// distance: flat pieces side by side on one plane have no nearer and farther.
inline constexpr int kOrdenPozo = -10;
inline constexpr int kOrdenBajoArena = -8;  // robots and blasts in the pit, behind the arena
inline constexpr int kOrdenArena = -7;      // the arena's block
inline constexpr int kOrdenPiso = -6;       // its floor
inline constexpr int kOrdenMarcas = -5;     // lines and marks on the floor
inline constexpr int kOrdenSombras = -4;
inline constexpr int kOrdenAnillo = -3;
inline constexpr int kOrdenRobots = 0;
inline constexpr int kOrdenEfectos = 2;

// The arena (collider, trigger volume, floor markings), the colour ring and its symbols, the pit of
// spikes; wires the ring and the palette into the match.
void ConstruirArena(engine::Transform& mundo, Ctrl_GameSumo& juego);
// Robot `numJugador` (1 at the top, 2 at the bottom) at its start mark.
Ctrl_LuchadorSumo& ConstruirLuchador(engine::Transform& mundo, int numJugador, Ctrl_GameSumo& juego);
// The players' bands (colour buttons, bulbs, points) and the point announcement.
void ConstruirBandas(engine::Scene& scene, Ctrl_GameSumo& juego);

engine::PrefabRef PrefabChoque();
engine::PrefabRef PrefabExplosion();

}  // namespace sumo
}  // namespace duo
