#pragma once
// Ctrl_GameCamellos: the Camels match, a camel race. Player 1 plays the bottom half, player 2 the top one
// (the computer in Solo). Each player launches balls into the holes of their field; a ball that sinks
// adds its hole's points to its player's camel, which walks towards them; the first camel to reach the
// finish (50 points) wins, and the end window opens 1.5 s later. No time limit; the tune loops from the
// countdown on.
//
// Iniciar hands the top launcher to the computer in Solo (IniciarJuego).
//
// The race is judged once a frame, after every camel has moved (LateUpdate), so the order the camels
// happen to update in decides nothing. Of the camels that arrived in that frame, the one that needed the
// smaller share of the frame's walk wins; if they needed the same, the one whose points reached the
// finish first; if that is the same too, the match ends in a declared draw.
//
// The end (TerminarPartida, iGanador 1 or 2): the tune stops, and once only the winner gets 1 point and
// the loser 0, "Finish!" shows in the winner's colour, and the match ends. After it nothing fires or
// scores: the launchers stand still, balls that sink score nothing and the moving bumpers stop.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Banner;
class Ctrl_Camello;
class Ctrl_LanzadorCamellos;

class Ctrl_GameCamellos : public MatchController {
public:
    engine::Ref<Ctrl_LanzadorCamellos> camello1, camello2;  // the bottom and the top launcher
    engine::AudioClipRef audio_puntos, audio_movimiento, audio_recarga;
    engine::Ref<engine::GameObject> goPelotas;  // every ball in play
    engine::Ref<engine::GameObject> goHud;      // where the points won float up
    engine::PrefabRef pfGanancia;               // a "+5" floating up from a hole, on the HUD
    engine::Ref<Banner> aviso;
    float tVidaGanancia = 0.9f;

    void TerminarPartida(int iGanador);

    Ctrl_LanzadorCamellos* lanzador(int iJugador) const;
    Ctrl_Camello* camello(int iJugador) const;
    // Shows the points a ball of player iJugador just scored at a world point.
    void MostrarGanancia(int iJugador, glm::vec3 en, int puntos);
    // The balls on the table or sinking (those taken off this frame excepted).
    int bolasEnJuego() const;
    // 0 while the race runs, 1 or 2 for the winner, -1 for a draw.
    int ganador() const { return ganador_; }

    Juego juego() const override { return Juego::Camellos; }
    nlohmann::json DumpSection() const override;

protected:
    void IniciarJuego() override;
    void LateUpdate() override;

private:
    void ComprobarLlegada();

    int ganador_ = 0;
};

}  // namespace duo
