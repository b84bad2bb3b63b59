#pragma once
// The look of Maths duel: a dark exercise-book table (each half faintly tinted towards its side's colour,
// with a faint squared grid), a green chalkboard for each player whose frame tells the state of the round
// (wood: waiting; the presser's colour; gold with stars: the point is yours), chalk-white digits, and a
// big button in each side's colour. Green with a tick means the statement was true, red with a cross
// that it was false; the time bar runs from green through amber to red, and its length says the same.
//
// The layout, in HUD pixels (1080 x 1920) measured from the centre line towards each player: the time
// bar on the line, each side's score board next to it, the board, and the button at the player's edge.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "frame/palette.hpp"

namespace duo::mates::look {

using engine::Color;

inline constexpr Color kFondo = Color::Hex(0x11151f);
inline constexpr Color kMitadAbajo = Color::Hex(0x24181d);
inline constexpr Color kMitadArriba = Color::Hex(0x141c31);
inline constexpr Color kCuadricula = Color(1, 1, 1, 0.05f);
inline constexpr Color kPizarra = Color::Hex(0x1f4038);
inline constexpr Color kPizarraSombra = Color::Hex(0x17312b);
inline constexpr Color kMarcoNeutral = Color::Hex(0xc49a6c);
inline constexpr Color kTiza = Color::Hex(0xf6f3ea);
inline constexpr Color kVerdadero = Color::Hex(0x3ccf7a);
inline constexpr Color kFalso = Color::Hex(0xff4d5e);
inline constexpr Color kTiempoLleno = kVerdadero;
inline constexpr Color kTiempoMedio = palette::kAccent;
inline constexpr Color kTiempoFin = kFalso;
inline constexpr Color kPista = Color(0, 0, 0, 0.45f);  // behind the time bar
inline constexpr Color kFichaVacia = Color(1, 1, 1, 0.13f);
inline constexpr Color kTintaOscura = Color::Hex(0x1d2233);  // on gold
inline constexpr float kAlphaBotonApagado = 0.35f;

inline constexpr float kCentroY = 960;
inline constexpr float kAnchoTiempo = 760;
inline constexpr float kAltoTiempo = 26;
inline constexpr float kDistMarcador = 92;
inline constexpr float kDistPizarra = 392;
inline constexpr glm::vec2 kTamPizarra{1010, 470};
inline constexpr float kDistBoton = 790;
inline constexpr glm::vec2 kTamBoton{860, 250};
inline constexpr float kEsquinaBoton = 70;
inline constexpr float kFuenteEjercicio = 150;

}  // namespace duo::mates::look
