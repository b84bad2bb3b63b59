#pragma once
// GameRegistry: the records of the games this program has, one engine service per run. The program (and a
// test) registers each record once; registering also registers its scene with the engine. Lookups answer
// null or empty for a game that has no record.
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/sprite.hpp"
#include "frame/game_record.hpp"

namespace duo {

class GameRegistry : public engine::EngineService {
public:
    explicit GameRegistry(engine::Engine& engine) : engine_(engine) {}

    // Adds the record and registers its scene; a second record for the same game replaces the first.
    void Register(const GameRecord& record);
    const GameRecord* Find(Juego juego) const;
    const std::vector<GameRecord>& records() const { return records_; }
    // The icon of a game, painted once; null for a game without a record or a painter.
    engine::SpriteRef Icono(Juego juego);

    static GameRegistry& Current();

private:
    engine::Engine& engine_;
    std::vector<GameRecord> records_;
    std::vector<std::pair<Juego, engine::SpriteRef>> icons_;
};

// The scene of a game, or empty when it has no record.
std::string JuegoScene(Juego juego);
// The title key of a game; "Sin nombre" for an id without a record.
std::string TituloJuego(Juego juego);

}  // namespace duo
