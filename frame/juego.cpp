/*
 * Turns game ids and play modes into their names.
 */
#include "frame/juego.hpp"

#include <array>

namespace duo {

std::string JuegoName(Juego juego) {
    // Index = game id - 1.
    static constexpr std::array<const char*, kNumJuegos> kNames{
        "MagicBox", "Sumo",        "DotsBoxes", "SoS",    "Manotazos", "Pinball", "Espacio", "Duelo",   "Hockey",
        "Camellos", "Hipopotamos", "PingPong",  "Ninjas", "Basket",    "Mates",   "Jetpack", "Tortuga", "Slingpuck"};
    if (juego == Juego::Championship) return "Championship";
    const int id = static_cast<int>(juego);
    // Hockey, id 9, reads index 8. An id outside 1 to 18, such as None, comes out as its number,
    // so the table is not read out of bounds.
    if (id >= 1 && id <= kNumJuegos) return kNames[static_cast<std::size_t>(id - 1)];
    return std::to_string(id);
}

std::string ModoJuegoName(ModoJuego modo) { return modo == ModoJuego::Solo ? "Solo" : "MultiLocal"; }

}  // namespace duo
