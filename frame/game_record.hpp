#pragma once
// GameRecord: everything the rest of the system knows of one built mini-game, given by the game's own
// folder: its id, its scene (name and builder), its title and lesson keys, its icon and the text keys it
// shows. The scene registry, the tutorial, the menu, the splash, the championship draw and the shipped-text
// check all read the records, so a game that has no record is simply not there yet.
#include <span>
#include <string_view>

#include "engine/core/scene.hpp"
#include "engine/ui/sprite.hpp"
#include "frame/juego.hpp"

namespace duo {

struct GameRecord {
    Juego juego = Juego::None;
    std::string_view escena;  // "Scenes/Hockey"
    engine::SceneBuilder construir;
    std::string_view titulo;   // the title key, also the settings key of the seen tutorial: "titulo_hockey"
    std::string_view leccion;  // the tutorial's lesson key; empty for none
    // Paints the menu card's picture, in a box of 1 x 1 units centred on the origin.
    void (*pintarIcono)(engine::SpritePainter&) = nullptr;
    // The other keys the game shows (banners, labels, word lists), for the shipped-text check.
    std::span<const std::string_view> textos;
};

}  // namespace duo
