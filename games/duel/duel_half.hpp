#pragma once
// One half of the street: its gunslinger with the effects it plays, its word display, its foul sign, its
// hit badge, its foul bulbs and its radio, wired to the match.
//
// Against another human the whole top half faces the top player. In Solo the top half is the computer's:
// what it shows (its word, its foul sign, its hit count) reads upright for the human.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_DueloTirador;
class Ctrl_GameDuel;

namespace duel {

// numJugador 1 builds the top half, 2 the bottom one.
Ctrl_DueloTirador& ConstruirMitad(engine::Transform& hud, Ctrl_GameDuel& game, int numJugador,
                                  engine::GameObject& imgCentro);

}  // namespace duel
}  // namespace duo
