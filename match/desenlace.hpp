#pragma once
// Desenlace: how a match was decided, for the end window. By default the points decide (PorPuntos): the
// bottom side wins only with more points, and equal points go to the top side. A game whose rules break a
// tie of points in another way (fewer faults, the last to score) names the winner itself, and a game
// whose rules leave a tie standing calls it a draw (Empate): no crown, and a draw for both players.
namespace duo {

enum class Desenlace { PorPuntos, GanaAbajo, GanaArriba, Empate };

}  // namespace duo
