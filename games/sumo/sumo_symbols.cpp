/*
 * Turns each symbol into a list of polygon points and paints that polygon as a sprite, so the
 * pictures and any other user of the outline keep the same shape.
 */
#include "games/sumo/sumo_symbols.hpp"

#include <cmath>
#include <numbers>

namespace duo::sumo {

std::vector<glm::vec2> ContornoSimbolo(Simbolo simbolo) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (simbolo) {
        case Simbolo::Estrella: {
            std::vector<glm::vec2> puntos;
            for (int i = 0; i < 10; ++i) {
                // Even points are tips and odd ones notches, 36 degrees apart from straight up.
                // The 0.03 shift down evens out the height: the top tip lands at 0.47 and the
                // lowest two at about -0.43.
                const float radio = i % 2 == 0 ? 0.5f : 0.21f;
                const float a = pi / 2 + pi * static_cast<float>(i) / 5;
                puntos.push_back({radio * std::cos(a), radio * std::sin(a) - 0.03f});
            }
            return puntos;
        }
        case Simbolo::Triangulo:
            return {{0, 0.44f}, {-0.48f, -0.38f}, {0.48f, -0.38f}};
        case Simbolo::Cuadrado:
            return {{-0.38f, -0.38f}, {0.38f, -0.38f}, {0.38f, 0.38f}, {-0.38f, 0.38f}};
        case Simbolo::Cruz: {
            const float a = 0.15f, b = 0.46f;
            return {{-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a},   {a, a},
                    {a, b},   {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}};
        }
    }
    return {};
}

engine::SpriteRef SpriteSimbolo(Simbolo simbolo, engine::Color tinta) {
    const std::vector<glm::vec2> contorno = ContornoSimbolo(simbolo);
    // The painter holds its own copies of the outline and the colour, so it does not depend on
    // this function's locals.
    return engine::MakeSprite("sumo_simbolo", 1,
                              [contorno, tinta](engine::SpritePainter& p) { p.Polygon(contorno, tinta); });
}

}  // namespace duo::sumo
