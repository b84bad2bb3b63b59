/*
 * Paints the maths game's pictures in code: the board in its four states, the two verdict signs,
 * the star, the button's tick and the background. Each public function makes its sprite at the
 * first call, from a name, an aspect ratio and a painting function, and hands out the same one
 * afterwards. The painting functions work in units of the picture's height, with the origin at the
 * centre and y upwards. Later shapes cover earlier ones, so the order of the calls is part of the
 * drawing.
 */
#include "games/maths/mates_art.hpp"

#include <array>
#include <string>

#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "games/maths/mates_look.hpp"

namespace duo::mates {

using engine::Color;
using engine::SpritePainter;
using glm::vec2;

namespace {

// Width over height: the board is this wide in painter units, where its height is 1.
constexpr float kAspectoPizarra = look::kTamPizarra.x / look::kTamPizarra.y;

// There is no default case, so a compiler can warn about a state added without a colour; Neutral
// falls through to the return at the end.
Color ColorMarco(EstadoPizarra estado) {
    switch (estado) {
        case EstadoPizarra::PulsadoP1: return palette::kBottom;
        case EstadoPizarra::PulsadoP2: return palette::kTop;
        case EstadoPizarra::Punto: return palette::kAccent;
        case EstadoPizarra::Neutral: break;
    }
    return look::kMarcoNeutral;
}

void PintarPizarra(SpritePainter& p, EstadoPizarra estado) {
    const float w = kAspectoPizarra;
    const Color marco = ColorMarco(estado);
    p.Rect({0.012f, -0.02f}, {w, 1}, Color(0, 0, 0, 0.35f), 0.08f);  // its shadow on the table
    p.GradientRect({0, 0}, {w - 0.01f, 0.98f}, Color::Lerp(marco, Color::Black(), 0.25f), marco, 0.08f);
    // The writing surface is smaller than the frame beneath it and sits 0.005 higher, which leaves
    // a border of 0.05 at the sides and top and 0.06 at the foot.
    p.GradientRect({0, 0.005f}, {w - 0.11f, 0.87f}, look::kPizarraSombra, look::kPizarra, 0.045f);
    // Chalk dust along the foot of the board.
    p.Rect({-0.3f * w, -0.39f}, {0.25f * w, 0.025f}, look::kTiza.WithAlpha(0.08f), 0.012f);
    p.Rect({0.22f * w, -0.4f}, {0.18f * w, 0.02f}, look::kTiza.WithAlpha(0.06f), 0.01f);
    // The other states differ in the frame's colour alone; a won point also gets a star in each
    // corner.
    if (estado != EstadoPizarra::Punto) return;
    const float x = w / 2 - 0.055f, y = 0.5f - 0.055f;
    for (const vec2 corner : {vec2(-x, -y), vec2(x, -y), vec2(-x, y), vec2(x, y)}) {
        // The dark disc is slightly larger than the star on it (0.075 against 0.065), so the white
        // points stand out from the accent-coloured frame.
        p.Circle(corner, 0.075f, Color::Lerp(palette::kAccent, Color::Black(), 0.35f));
        p.Polygon(icon::Star(corner, 0.065f, 0.027f, 5), icon::kWhite);
    }
}

void PintarVerdadero(SpritePainter& p) {
    p.Circle({0, 0}, 0.5f, look::kVerdadero);
    // The darker inner disc leaves a rim 0.07 wide in the plain colour; PintarFalso uses the same
    // build, so the two verdicts match.
    p.Circle({0, 0}, 0.43f, Color::Lerp(look::kVerdadero, Color::Black(), 0.15f));
    // A short stroke down to the right, then a long one up: the middle point is the lowest.
    const vec2 tick[3] = {{-0.22f, 0.0f}, {-0.06f, -0.17f}, {0.24f, 0.16f}};
    p.Line(tick, 0.12f, icon::kWhite);
}

void PintarFalso(SpritePainter& p) {
    p.Circle({0, 0}, 0.5f, look::kFalso);
    p.Circle({0, 0}, 0.43f, Color::Lerp(look::kFalso, Color::Black(), 0.15f));
    const vec2 a[2] = {{-0.18f, -0.18f}, {0.18f, 0.18f}};
    const vec2 b[2] = {{-0.18f, 0.18f}, {0.18f, -0.18f}};
    p.Line(a, 0.12f, icon::kWhite);
    p.Line(b, 0.12f, icon::kWhite);
}

void PintarEstrella(SpritePainter& p) {
    // The darker star underneath is larger and sits 0.02 lower, so it shows as an outline that is
    // heavier at the bottom.
    p.Polygon(icon::Star({0, -0.02f}, 0.5f, 0.22f, 5), Color::Lerp(palette::kAccent, Color::Black(), 0.3f));
    p.Polygon(icon::Star({0, 0.0f}, 0.44f, 0.19f, 5), palette::kAccent);
}

void PintarMarcaBoton(SpritePainter& p) {
    // Mostly transparent, so the colour of whatever lies behind shows through the disc.
    p.Circle({0, 0}, 0.5f, Color(1, 1, 1, 0.22f));
    const vec2 tick[3] = {{-0.24f, 0.01f}, {-0.07f, -0.18f}, {0.26f, 0.18f}};
    p.Line(tick, 0.13f, icon::kWhite);
}

}  // namespace

engine::SpriteRef PizarraSprite(EstadoPizarra estado) {
    // The first call makes the four pictures together, whichever state it asks for.
    static const std::array<engine::SpriteRef, 4> sprites = [] {
        std::array<engine::SpriteRef, 4> made;
        for (int i = 0; i < 4; ++i) {
            // The loop index doubles as state, array position and name suffix, so Punto is
            // "mates_pizarra_3" at index 3. The painter captures its state by value and does not
            // depend on the loop variable.
            const auto cual = static_cast<EstadoPizarra>(i);
            made[static_cast<std::size_t>(i)] = engine::MakeSprite(
                "mates_pizarra_" + std::to_string(i), kAspectoPizarra, [cual](SpritePainter& p) { PintarPizarra(p, cual); });
        }
        return made;
    }();
    // Relies on the enum running from 0 to 3; a fifth state needs a larger array and a longer
    // loop.
    return sprites[static_cast<std::size_t>(estado)];
}

engine::SpriteRef VerdaderoSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("mates_verdadero", 1, PintarVerdadero);
    return sprite;
}

engine::SpriteRef FalsoSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("mates_falso", 1, PintarFalso);
    return sprite;
}

engine::SpriteRef EstrellaSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("mates_estrella", 1, PintarEstrella);
    return sprite;
}

engine::SpriteRef MarcaBotonSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("mates_marca_boton", 1, PintarMarcaBoton);
    return sprite;
}

engine::SpriteRef FondoSprite() {
    // Painter units are the screen's height; a half is `mitad` x 0.5, its centre at y = -0.25 or 0.25, and
    // its grid's lines are measured in half heights.
    constexpr float mitad = 1080.0f / look::kCentroY;
    // A cell is a sixteenth of a half's height. Being constexpr, this and mitad can be used in the
    // painting lambda without a capture.
    constexpr float paso = 1.0f / 16;
    static const engine::SpriteRef sprite = engine::MakeSprite("mates_fondo", mitad / 2, [](SpritePainter& p) {
        for (const bool arriba : {false, true}) {
            const float centro = arriba ? 0.25f : -0.25f;
            // Maps half-height units to painter units: for the upper half, y = -0.5 lands on 0,
            // the line between the players, and y = 0.5 on the top edge.
            const auto en = [centro](float x, float y) { return vec2(x / 2, centro + y / 2); };
            p.Rect({0, centro}, {mitad / 2, 0.5f}, arriba ? look::kMitadArriba : look::kMitadAbajo);
            // Starts one step in and stops before 0.5, which gives 15 lines and none on the border
            // between the halves. The step is a power of two, so the sums are exact and the end is
            // not overrun.
            for (float y = -0.5f + paso; y < 0.5f; y += paso) {
                const vec2 line[2] = {en(-mitad / 2, y), en(mitad / 2, y)};
                p.Line(line, 0.0015f, look::kCuadricula);
            }
            // Starts half a step out and is mirrored, so the vertical lines fall at 1/32, 3/32 and
            // so on to both sides, and a column of cells is centred on the middle of the screen.
            for (float x = paso / 2; x < mitad / 2; x += paso)
                for (const float sx : {-x, x}) {
                    const vec2 line[2] = {en(sx, -0.5f), en(sx, 0.5f)};
                    p.Line(line, 0.0015f, look::kCuadricula);
                }
        }
    });
    return sprite;
}

}  // namespace duo::mates
