/*
 * Draws the table, net, ball, racket and effects as plain shapes, with one MakeSprite call per
 * picture. Coordinates start at the picture's centre and take its height as 1, the width being the
 * aspect given to MakeSprite. Later shapes cover earlier ones, so each picture is painted from
 * back to front.
 */
#include "games/pingpong/pingpong_art.hpp"

#include "frame/palette.hpp"
#include "games/pingpong/pingpong_layout.hpp"

namespace duo::pingpong {

using engine::Color;
using engine::SpritePainter;
using glm::vec2;

engine::SpriteRef MesaSprite() {
    const float aspect = kTamMesa.x / kTamMesa.y;
    return engine::MakeSprite("pingpong table", aspect, [aspect](SpritePainter& p) {
        const float px = 1 / kTamMesa.y;  // one table pixel in painter units
        // Square corners, as on a real table; they also keep the big fills to two triangles each, which
        // the software screen of headless runs draws far faster than a rounded outline's fan.
        p.Rect({0, 0}, {aspect, 1}, kMesaBorde);
        // Takes 8 table pixels off each side, which is the width of border left showing.
        p.Rect({0, 0}, {aspect - 16 * px, 1 - 16 * px}, kMesa);
        // The lines as thin filled bands: axis-aligned fills stay crisp on every screen.
        const float hx = aspect / 2 - 26 * px, hy = 0.5f - 26 * px, ancho = 8 * px;
        // Each band is centred 26 pixels inside the edge and so covers 22 to 30; adding ancho to
        // the length fills the corners where two bands meet.
        p.Rect({0, -hy}, {2 * hx + ancho, ancho}, kLinea);
        p.Rect({0, hy}, {2 * hx + ancho, ancho}, kLinea);
        p.Rect({-hx, 0}, {ancho, 2 * hy + ancho}, kLinea);
        p.Rect({hx, 0}, {ancho, 2 * hy + ancho}, kLinea);
        p.Rect({0, 0}, {4 * px, 2 * hy}, kLinea.WithAlpha(0.55f));
    });
}

engine::SpriteRef RedSprite() {
    return engine::MakeSprite("pingpong net", 30, [](SpritePainter& p) {
        p.Rect({0, -0.1f}, {28.6f, 0.55f}, Color::Hex(0x0b1512).WithAlpha(0.55f));
        p.Rect({0, 0.2f}, {28.6f, 0.32f}, kLinea, 0.16f);
        // The posts reach x = 15, half the aspect of 30, and cover the ends of the net, which stop
        // at 14.3.
        for (const float x : {-14.5f, 14.5f}) p.Circle({x, 0}, 0.5f, palette::kNeutral);
    });
}

engine::SpriteRef PelotaSprite() {
    return engine::MakeSprite("pingpong ball", 1, [](SpritePainter& p) {
        p.Circle({0, 0}, 0.5f, Color::Hex(0xd9d6cc));
        // Shifted up and right yet still inside the outer disc (0.036 + 0.44 < 0.5), so the grey
        // rim is thicker at the lower left.
        p.Circle({0.02f, 0.03f}, 0.44f, kBola);
        p.Circle({-0.16f, 0.17f}, 0.13f, Color::White());
    });
}

engine::SpriteRef SombraSprite() {
    return engine::MakeSprite("pingpong ball shadow", 1, [](SpritePainter& p) {
        p.Circle({0, 0}, 0.5f, Color(0, 0, 0, 0.33f));
    });
}

engine::SpriteRef RaquetaSprite(Color lado) {
    return engine::MakeSprite("pingpong racket", 1, [lado](SpritePainter& p) {
        p.Rect({0, -0.33f}, {0.16f, 0.34f}, Color::Hex(0xc89262), 0.06f);
        p.Rect({0, -0.44f}, {0.19f, 0.1f}, Color::Hex(0x8f6038), 0.04f);
        // Drawn after the handle to hide its top: the handle ends at -0.16 and the blade reaches
        // down to -0.25.
        p.Circle({0, 0.12f}, 0.37f, Color::Lerp(lado, Color::Black(), 0.35f));
        p.Circle({0, 0.12f}, 0.33f, lado);
        p.Circle({-0.1f, 0.22f}, 0.09f, Color::White().WithAlpha(0.35f));
    });
}

engine::SpriteRef FlechaSprite() {
    return engine::MakeSprite("pingpong arrow", 1, [](SpritePainter& p) {
        const vec2 chevron[3] = {{0.14f, 0.3f}, {-0.16f, 0}, {0.14f, -0.3f}};
        p.Line(chevron, 0.13f, palette::kInk);
    });
}

engine::SpriteRef AnilloSprite() {
    return engine::MakeSprite("pingpong hit ring", 1, [](SpritePainter& p) {
        p.Ring({0, 0}, 0.44f, 0.1f, palette::kAccent);
    });
}

engine::SpriteRef ChispaSprite() {
    return engine::MakeSprite("pingpong spark", 1, [](SpritePainter& p) { p.Circle({0, 0}, 0.5f, palette::kAccent); });
}

}  // namespace duo::pingpong
