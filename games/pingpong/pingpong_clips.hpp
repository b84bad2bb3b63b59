#pragma once
// The animations that carry the timing of Ping-pong, built by code for each object of the table.
//
// A ball object's animator: "Reposo" (default; the ball hovers at its place, as for a serve) and the two
// flights "Cruzada" and "Recta", entered by the triggers "cruzada" and "recta" and played at the speed of
// the float "velocidad". A flight, in clip seconds (real seconds at speed 1; the k-th stroke of a rally
// plays 4 % faster than the one before):
//   0     the striker's place; the hitting window closes (SetPosibleDar(false)).
//   0.80  MomentoActivar: the CPU starts its return.
//   0.85  Botar: the ball touches the receiver's half, two thirds of the way along.
//   1.00  the window opens (SetPosibleDar(true)).
//   1.20  the ball is at the receiver's place, at the top of its second arc.
//   1.55  the window closes; the ball flies on past the paddle and fades out.
//   1.90  PelotaFallada.
// Why these: the window spans 0.2 s before the ball's arrival to 0.35 s after it at speed 1, so a player
// who presses as the ball bounces or as it arrives is in time (the swing meets the ball 0.1 s after the
// press, plus a frame). The CPU meets the ball 0.1 to 0.2 s (its reaction) + one frame (its swing's start)
// + 0.1 s (the swing) + up to a frame after MomentoActivar, which is 0.23 to 0.37 s of real time: at speed
// 1 that lands in 1.03 to 1.17 of clip time. Whatever its reaction it meets the window up to a speed of
// about 2 (the 26th stroke); beyond, only its quicker reactions do, and past about 3.2 none: the ball
// outruns the CPU, which ends the longest rallies by itself (against a player who never misses, rallies
// of 17 to 48 strokes were measured).
//
// A paddle's animator: "Quieto" (default) and "Golpe" (trigger "golpe"): a 0.3 s swing whose blade points
// straight ahead at 0.1 s (GolpeMomento) and that ends at 0.3 s (TerminarGolpe), back to "Quieto".
//
// The stroke effect: a ring and sparks bursting from the ball for 0.45 s, replayed whenever its object is
// activated.
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace duo {
class Ctrl_PalaPingPong;
class Ctrl_PelotaPingPong;
}  // namespace duo

namespace duo::pingpong {

inline constexpr float kVueloAviso = 0.80f;
inline constexpr float kVueloBote = 0.85f;
inline constexpr float kVueloAbre = 1.00f;
inline constexpr float kVueloLlegada = 1.20f;
inline constexpr float kVueloCierra = 1.55f;
inline constexpr float kVueloFin = 1.90f;

inline constexpr float kGolpeMomento = 0.10f;
inline constexpr float kGolpeFin = 0.30f;

// The animator of a ball object whose two flights go `haciaCruzada` and `haciaRecta` (offsets of the ball
// image from the object's own place).
void AnimarPelota(Ctrl_PelotaPingPong& pelota, glm::vec2 haciaCruzada, glm::vec2 haciaRecta);
// The animator of a paddle whose `swing` child turns as it strikes.
void AnimarPala(Ctrl_PalaPingPong& pala, engine::GameObject& swing);
// The animator of the stroke effect: `anillo` swells and fades, each of `chispas` flies outwards.
void AnimarEfectoGolpe(engine::GameObject& efecto, engine::Image& anillo, const std::vector<engine::Image*>& chispas);

}  // namespace duo::pingpong
