/*
 * Turns a tile's value into a symbol by writing shape, size, corner radius or outline into a
 * ShapeRenderer. Circle and square are built-in shapes, while the others are polygons whose points
 * come from the small functions below, in local units around the origin. PintarSimbolo builds
 * those lists at its first call and reuses them afterwards.
 */
#include "games/magicbox/tile_symbols.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/shape_renderer.hpp"

namespace duo {
namespace {

using glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;

std::vector<vec2> Triangulo() { return {{0, 33}, {-32, -23}, {32, -23}}; }

std::vector<vec2> Cruz() {
    // The outline goes clockwise from the upper arm's left corner; with these numbers the cross
    // spans -32 to 32 and its arms are 22 wide.
    const float a = 11, l = 32;  // half the arm's width, half the cross's length
    return {{-a, l}, {a, l}, {a, a}, {l, a}, {l, -a}, {a, -a}, {a, -l}, {-a, -l}, {-a, -a}, {-l, -a}, {-l, a}, {-a, a}};
}

std::vector<vec2> Estrella() {
    std::vector<vec2> puntos;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones the notches between them: i = 0 gives (0, 36),
        // straight up, and i = 1 lies 36 degrees further round at radius 15.
        const float radio = i % 2 == 0 ? 36.0f : 15.0f;
        const float angulo = kPi / 2 + kPi * static_cast<float>(i) / 5;
        puntos.push_back(vec2(std::cos(angulo), std::sin(angulo)) * radio);
    }
    return puntos;
}

std::vector<vec2> Corazon() {
    // The classic heart curve, scaled to the symbol's size and lowered to sit centred.
    std::vector<vec2> puntos;
    // The last point stops one step short of the first, so no point is repeated. t = 0 gives the
    // notch at (0, 15) and i = 20 the lower tip at (0, -29).
    for (int i = 0; i < 40; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / 40;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        puntos.push_back(vec2(x, y + 2.5f) * 2.0f);
    }
    return puntos;
}

}  // namespace

void PintarSimbolo(engine::ShapeRenderer& forma, int valor) {
    static const std::vector<vec2> kTriangulo = Triangulo(), kCruz = Cruz(), kEstrella = Estrella(),
                                   kCorazon = Corazon();
    // Cleared before the choice, so that a renderer that last showed the square does not keep its
    // rounding of 8.
    forma.cornerRadius = 0;
    switch (valor) {
        case 1:
            forma.shape = engine::ShapeKind::Circle;
            forma.size = {62, 62};
            break;
        case 2:
            forma.shape = engine::ShapeKind::Polygon;
            forma.points = kTriangulo;
            break;
        case 3:
            forma.shape = engine::ShapeKind::RoundedRect;
            forma.size = {54, 54};
            forma.cornerRadius = 8;
            break;
        case 4:
            forma.shape = engine::ShapeKind::Polygon;
            forma.points = kCruz;
            break;
        case 5:
            forma.shape = engine::ShapeKind::Polygon;
            forma.points = kEstrella;
            break;
        case 6:
            forma.shape = engine::ShapeKind::Polygon;
            forma.points = kCorazon;
            break;
        default:
            break;
    }
}

}  // namespace duo
