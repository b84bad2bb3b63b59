#pragma once
// The game ids and play modes. Their names travel as analytics values; what a built game is (its scene,
// title, icon) is in its GameRecord.
#include <cstdint>
#include <string>

namespace duo {

enum class ModoJuego : std::int32_t { Solo = 1, MultiLocal = 2 };

enum class Juego : std::int32_t {
    None = 0,
    MagicBox = 1,
    Sumo = 2,
    DotsBoxes = 3,
    SoS = 4,
    Manotazos = 5,
    Pinball = 6,
    Espacio = 7,
    Duelo = 8,
    Hockey = 9,
    Camellos = 10,
    Hipopotamos = 11,
    PingPong = 12,
    Ninjas = 13,
    Basket = 14,
    Mates = 15,
    Jetpack = 16,
    Tortuga = 17,
    Slingpuck = 18,
    Championship = -1,
};

inline constexpr int kNumJuegos = 18;

// "Hockey", "Championship", ...; "0" for None.
std::string JuegoName(Juego juego);
std::string ModoJuegoName(ModoJuego modo);

}  // namespace duo
