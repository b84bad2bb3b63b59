#pragma once
// The Sumo table's measures and colours, shared by the scene's builders.
//
// The world: the arena lies in the plane z = 0 facing the camera, x to the right and y up the screen, as
// the robots' pushes expect; z is depth, so the pit of spikes lies below the arena at larger z and a
// robot that leaves the arena falls along +z. One world unit is 100 logical pixels.
#include <array>

#include "frame/palette.hpp"
#include "engine/core/color.hpp"

namespace duo::sumo {

using engine::Color;

// Geometry, in world units.
inline constexpr float kRadioArena = 3.8f;
inline constexpr float kGrosorArena = 0.6f;
// The robot scores a point for the rival once its box is wholly outside this radius: a little inside the
// rim, so the robot is still tipping over the edge when it counts, not already gone.
inline constexpr float kRadioZona = 3.5f;
inline constexpr float kSalidaRobot = 2.3f;  // the start marks, above and below the centre
inline constexpr float kLadoRobot = 1.4f;
inline constexpr float kAltoRobot = 0.8f;
inline constexpr float kZPinchos = 6.0f;  // depth of the spikes' tips
// The camera looks down the table from the bottom edge, tilted this much from straight above, so the
// robots and the arena show their sides; little enough that a robot falling off the near edge is still
// seen dropping before the bottom band hides it.
inline constexpr float kInclinacionCamara = 12.0f;  // degrees
// The players' bands, at the bottom and top edges of the screen (canvas pixels).
inline constexpr float kAltoBanda = 340;

// Colours.
inline constexpr Color kFondo = Color::Hex(0x10161f);  // the pit, far below
inline constexpr Color kArena = Color::Hex(0xe6cf9c);
inline constexpr Color kArenaBorde = Color::Hex(0x9c7447);
inline constexpr Color kLinea = Color::Hex(0xfff6e2);
inline constexpr Color kTinta = Color::Hex(0x1b1f2a);  // symbols on the colour buttons
inline constexpr Color kBanda = Color::Hex(0x1d2433);  // the players' bands
inline constexpr Color kMetal = Color::Hex(0xc9d1de);
inline constexpr Color kGoma = Color::Hex(0x2a2f3a);  // tracks
inline constexpr Color kColorP1 = palette::kTop;      // player 1 is the top robot
inline constexpr Color kColorP2 = palette::kBottom;   // player 2 the bottom one

// The ring's palette, in the order of the buttons: yellow, green, purple and pink, four hues far from one
// another and from the sides' orange and blue, each with a symbol of its own (star, triangle, square,
// cross) that stays apart whatever colours a player can tell.
enum class Simbolo { Estrella, Triangulo, Cuadrado, Cruz };
struct ColorAnillo {
    Color color;
    Simbolo simbolo;
};
inline constexpr std::array<ColorAnillo, 4> kPaleta{{
    {Color::Hex(0xffd23f), Simbolo::Estrella},
    {Color::Hex(0x3ccf7a), Simbolo::Triangulo},
    {Color::Hex(0xa56cf0), Simbolo::Cuadrado},
    {Color::Hex(0xff5fa8), Simbolo::Cruz},
}};

}  // namespace duo::sumo
