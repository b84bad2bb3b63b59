/*
 * Holds one record per game in a vector and answers lookups by a linear search on the game id.
 * Registering stores the record and hands its scene to the engine, while icons are painted on
 * first request and then kept. The free functions ask the current engine's registry.
 */
#include "frame/game_registry.hpp"

#include <algorithm>

namespace duo {

void GameRegistry::Register(const GameRecord& record) {
    const auto same = [&](const GameRecord& other) { return other.juego == record.juego; };
    if (auto existing = std::find_if(records_.begin(), records_.end(), same); existing != records_.end())
        *existing = record;
    else
        records_.push_back(record);
    // Drops the kept icon, so a replaced record's picture is painted anew on the next request.
    std::erase_if(icons_, [&](const auto& icon) { return icon.first == record.juego; });
    engine_.RegisterScene(std::string(record.escena), record.construir);
}

const GameRecord* GameRegistry::Find(Juego juego) const {
    const auto found = std::find_if(records_.begin(), records_.end(), [&](const GameRecord& r) { return r.juego == juego; });
    // The pointer leads into records_, so it must not be kept across a Register call, which may
    // move the records.
    return found == records_.end() ? nullptr : &*found;
}

engine::SpriteRef GameRegistry::Icono(Juego juego) {
    for (const auto& [id, sprite] : icons_)
        if (id == juego) return sprite;
    const GameRecord* record = Find(juego);
    if (!record || !record->pintarIcono) return nullptr;
    engine::SpriteRef sprite = engine::MakeSprite("icon_" + JuegoName(juego), 1, record->pintarIcono);
    icons_.emplace_back(juego, sprite);
    return sprite;
}

GameRegistry& GameRegistry::Current() { return engine::Engine::Current().Service<GameRegistry>(); }

std::string JuegoScene(Juego juego) {
    const GameRecord* record = GameRegistry::Current().Find(juego);
    return record ? std::string(record->escena) : "";
}

std::string TituloJuego(Juego juego) {
    const GameRecord* record = GameRegistry::Current().Find(juego);
    return record ? std::string(record->titulo) : "Sin nombre";
}

}  // namespace duo
