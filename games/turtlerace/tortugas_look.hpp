#pragma once
// The look of the turtle race: each half is the player's own lane at dusk (the bottom one warm, the top
// one cool), the timing bar below it and the big tap button at the player's edge. The bar's colour says
// what a tap there earns, from red at the ends through amber to the bright green zone in the middle, where
// a tap is a good one; a star over the zone says the same without its colour. The turtles' shells are in
// their sides' colours, with the sides' symbols (bottom: a triangle, top: a square).
//
// The layout, in HUD pixels (1080 x 1920) measured from the centre line towards each player (d): the lane,
// the bar, the button. The button covers the middle of its half, where the desktop's virtual finger starts,
// so a keyboard player taps with the touch key alone. The lanes are world objects (100 pixels a unit, so
// their local units are pixels under a scale of 0.01): the turtle stands still while the scenery slides.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "frame/palette.hpp"

namespace duo::tortugas::look {

using engine::Color;

// Table.
inline constexpr Color kFondo = Color::Hex(0x12161f);
inline constexpr Color kMitadAbajo = Color::Hex(0x23191d);
inline constexpr Color kMitadArriba = Color::Hex(0x131b2d);
inline constexpr Color kLineaCentro = Color(1, 1, 1, 0.12f);

// Lanes: sky from the horizon up, the hills far off, the grass and the dirt track.
inline constexpr Color kCieloAbajoHorizonte = Color::Hex(0xd9774f);
inline constexpr Color kCieloAbajoAlto = Color::Hex(0x3b2346);
inline constexpr Color kCieloArribaHorizonte = Color::Hex(0x3f86b5);
inline constexpr Color kCieloArribaAlto = Color::Hex(0x162448);
inline constexpr Color kSol = Color::Hex(0xffd27a);
inline constexpr Color kLuna = Color::Hex(0xe8eefc);
inline constexpr Color kColinas = Color::Hex(0x2a3b3f);
inline constexpr Color kColinasLejos = Color::Hex(0x3d4f58);
inline constexpr Color kHierba = Color::Hex(0x2f7a4b);
inline constexpr Color kHierbaOscura = Color::Hex(0x24603b);
inline constexpr Color kMata = Color::Hex(0x4fae63);
inline constexpr Color kArbusto = Color::Hex(0x1f5236);
inline constexpr Color kPista = Color::Hex(0x9a7651);
inline constexpr Color kPistaBorde = Color::Hex(0x7a5a3b);
inline constexpr Color kPiedra = Color::Hex(0xc7b59a);
inline constexpr Color kRaya = Color(1, 1, 1, 0.55f);
inline constexpr Color kPoste = Color::Hex(0xe9dcc3);
inline constexpr Color kFlores[3] = {Color::Hex(0xffd23f), Color::Hex(0xff8fab), Color::Hex(0xf4f1ea)};

// Turtles.
inline constexpr Color kPiel = Color::Hex(0x8fd16a);
inline constexpr Color kPielOscura = Color::Hex(0x5fa545);
inline constexpr Color kOjo = Color::Hex(0xffffff);
inline constexpr Color kPupila = Color::Hex(0x1d2233);
inline constexpr Color kSombra = Color(0, 0, 0, 0.28f);
inline constexpr Color kPolvo = Color::Hex(0xe0c9a0, 0.8f);
inline constexpr Color kPolvoAlt = Color::Hex(0xf6ead2, 0.6f);
inline constexpr Color kSudor = Color::Hex(0x9fdcff, 0.95f);
inline constexpr Color kSudorAlt = Color::Hex(0xffffff, 0.9f);

// The timing bar.
inline constexpr Color kMarcoBarra = Color::Hex(0x0c0f16);
inline constexpr Color kBarraExtremo = Color::Hex(0xe2444f);
inline constexpr Color kBarraMedio = Color::Hex(0xf2a73b);
inline constexpr Color kBarraCerca = Color::Hex(0xd8d24a);
inline constexpr Color kZonaVerde = Color::Hex(0x3ee07f);
inline constexpr Color kMarcador = Color::Hex(0xffffff);
inline constexpr Color kMarcadorGastado = Color(1, 1, 1, 0.35f);
inline constexpr Color kMarcaPerfecta = kZonaVerde;
inline constexpr Color kMarcaNormal = kBarraMedio;
inline constexpr Color kTinta = palette::kInk;
inline constexpr Color kTintaOscura = Color::Hex(0x1d2233);

// Draw order of the world.
inline constexpr int kOrdenMesa = 0;
inline constexpr int kOrdenCielo = 1;
inline constexpr int kOrdenLejos = 2;
inline constexpr int kOrdenSuelo = 3;
inline constexpr int kOrdenPaisaje = 4;
inline constexpr int kOrdenTortuga = 6;
inline constexpr int kOrdenParticulas = 8;

// Layout, in HUD pixels from the centre line (d) and across (x, from the screen's middle).
inline constexpr float kCentroY = 960;
inline constexpr float kPixelesPorUnidad = 100;
inline constexpr float kDistCarril = 172;  // the lane's middle
inline constexpr glm::vec2 kTamCarril{1080, 300};
inline constexpr float kDistBarra = 392;
inline constexpr glm::vec2 kTamBarra{860, 62};
inline constexpr glm::vec2 kTamMarcoBarra{924, 112};
inline constexpr glm::vec2 kTamMarcador{30, 124};
inline constexpr float kDistBoton = 690;
inline constexpr glm::vec2 kTamBoton{980, 460};
inline constexpr float kEsquinaBoton = 80;
inline constexpr float kAltoProgreso = 118;  // above the lane's middle, in its sky
inline constexpr float kAnchoProgreso = 700;

// In lane pixels: where the turtle stands, where its nose is, and the course from the start line to the
// finish line (the scenery's local x runs from 0 to the finish's -2970).
inline constexpr float kSueloTortuga = -78;  // the turtle's feet, in the middle of the track
inline constexpr float kXTortuga = -250;
inline constexpr float kNarizTortuga = kXTortuga + 150;
inline constexpr float kRecorrido = 2970;

}  // namespace duo::tortugas::look
