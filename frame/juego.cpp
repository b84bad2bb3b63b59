#include "frame/juego.hpp"

namespace duo {
namespace {

struct JuegoInfo {
    const char* name;
    const char* scene;
};

// Index = game id - 1.
constexpr std::array<JuegoInfo, kNumJuegos> kJuegos{{
    {"MagicBox", "Scenes/MagicBox_3D"},  {"Sumo", "Scenes/Sumo_3D"},
    {"DotsBoxes", "Scenes/DotsAndBoxes"}, {"SoS", "Scenes/SosGame"},
    {"Manotazos", "Scenes/Manotazos_3D"}, {"Pinball", "Scenes/Pinball_3D"},
    {"Espacio", "Scenes/NavesEscudos_3D"}, {"Duelo", "Scenes/Duel"},
    {"Hockey", "Scenes/Hockey"},          {"Camellos", "Scenes/Camellos"},
    {"Hipopotamos", "Scenes/Hipopotamos"}, {"PingPong", "Scenes/Pingpong"},
    {"Ninjas", "Scenes/Ninjas"},          {"Basket", "Scenes/Basket"},
    {"Mates", "Scenes/Mates"},            {"Jetpack", "Scenes/Jetpack"},
    {"Tortuga", "Scenes/Tortuga"},        {"Slingpuck", "Scenes/SlingPuck"},
}};

const JuegoInfo* Find(Juego juego) {
    const int id = static_cast<int>(juego);
    return id >= 1 && id <= kNumJuegos ? &kJuegos[static_cast<std::size_t>(id - 1)] : nullptr;
}

}  // namespace

std::string JuegoName(Juego juego) {
    if (juego == Juego::Championship) return "Championship";
    if (const JuegoInfo* info = Find(juego)) return info->name;
    return std::to_string(static_cast<int>(juego));
}

std::string ModoJuegoName(ModoJuego modo) { return modo == ModoJuego::Solo ? "Solo" : "MultiLocal"; }

std::string JuegoScene(Juego juego) {
    const JuegoInfo* info = Find(juego);
    return info ? info->scene : "";
}

}  // namespace duo
