#pragma once
// Ctrl_GameBasket: the Basketball match. Player 1 shoots on the top court (campoArriba, the computer's in
// Solo), player 2 on the bottom one (campoAbajo). At the countdown's end each court gets a ball; from then
// on the clock runs tMax seconds, and the side with more points when it reaches 0 wins. Level at 0, play
// goes on and the next basket on either court wins; the end window opens 1.5 s after the end. The tune
// loops.
//
// Choices, where the rules left a match able to go wrong:
// - Extra time is capped at tProrrogaMax seconds; still level then, the match ends as a draw ("Draw!" on
//   the end window, no crown). Two players who stop shooting at a tie cannot hold the match forever. The
//   clock shows the extra time left, in the accent colour, and a banner announces it.
// - The clock reads minutes and seconds with two digits each (so 10 minutes reads 10:00).
// - At the end every ball stands still and nothing more is thrown, created or scored.
// - The bounce sound plays at most once every tEntreRebotes seconds of scaled time, for contacts of at
//   least velRebote units a second, so a ball settling on the floor does not rattle.
// - The developer key B (debug builds only) gives a ball to each court a person plays that has none
//   waiting (Space is the bottom player's press on the desktop).
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class Text;
}

namespace duo {

class Banner;
class Ctrl_CampoBasket;
class Ctrl_CPUBasket;

class Ctrl_GameBasket : public MatchController {
public:
    engine::Ref<Ctrl_CampoBasket> campoArriba, campoAbajo;
    engine::Ref<engine::Text> txtT1, txtT2;  // the clock, for player 1 (top) and player 2 (bottom)
    engine::Ref<Ctrl_CPUBasket> cpuBasket;
    engine::Ref<Banner> aviso;
    engine::AudioClipRef audio_puntos, audio_explosion, audio_rebote, audio_pelota, audio_lanzamiento;

    float tMax = 90;
    float tProrrogaMax = 30;
    float tEntreRebotes = 0.1f;
    float velRebote = 0.6f;

    Juego juego() const override { return Juego::Basket; }

    // The clock: tSobra goes down by the frame's time, and both clocks show it.
    void ActualizarTiempo();
    // Ends the match: the winner by points, or a draw.
    void TerminarPartida(bool empate);
    // A ball hit something at `velocidad` (along the contact's normal).
    void SonidoRebote(float velocidad);

    float tiempoRestante() const { return tSobra; }
    bool tiempoTerminado() const { return tiempoTerminado_; }
    bool enProrroga() const { return tiempoTerminado_ && !terminado(); }
    // The court of player iJugador (1: top, 2: bottom).
    Ctrl_CampoBasket* campo(int iJugador) const;
    // What the clocks show now.
    static std::string TextoReloj(float segundos);

    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    void MostrarReloj();

    float tSobra = 90;
    bool tiempoTerminado_ = false;
    bool iniciadoUnaVez_ = false;
    float tUltimoRebote_ = -1;
};

}  // namespace duo
