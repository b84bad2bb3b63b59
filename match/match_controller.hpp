#pragma once
// MatchController: what every game's match controller (Ctrl_Game...) shares. A game derives from it,
// names its game, prepares its table and writes its own rules; the base runs the lifecycle and keeps the
// score.
//
// The phase, which only the base changes (games ask for the changes below):
//   Preparing      from the scene's start until the first countdown: the tutorial check, then the tune
//   Countdown      MostrarCuentaAtras(): "3, 2, 1" shows; its end calls Iniciar()
//   Playing        Iniciar(), or ReanudarJuego() after a stop: game logic acts and input counts
//   BetweenPoints  DetenerJuego(): play stands still between points or rounds, or before a serve
//   Over           Terminar(): once, for good
//   Paused         while the pause window is open; resuming returns to the phase the pause interrupted,
//                  or to the one the game moved to meanwhile (a real-time wait that ended behind the
//                  window), so play never restarts during a countdown or a wait between points.
// iniciado() (the match is running) is the Playing phase.
//
// The lifecycle:
//   1. Start: the game becomes the manager's current game (juegoAct), however its scene was reached
//      (menu, championship or --scene); Preparar(), the countdown's and the pause window's callbacks, then
//      ComprobarTutorialVisto(): the tutorial once per game (its title key stored as 1 when closed), else
//      TutorialVisto() at once.
//   2. TutorialVisto(): the game's tune, if it has one, starts looping (asMusica); the countdown shows.
//   3. Iniciar() (the countdown's end): Playing, then IniciarJuego(), the game's start actions.
//   4. Escape and the pause button: the pause window's ClickPausa(), in the countdown, in play and between
//      points; never before the first countdown nor after the end. While a lesson shows, Escape closes
//      the lesson and nothing else.
//   5. Terminar(): the match ends, from any phase, once: the result (the top side's points first) goes
//      to the end window, which shows tEsperaFin seconds of scaled time later. Terminar(desenlace) ends it
//      the same way for a game whose rules decide a tie of points, or call it a draw (desenlace.hpp).
// Going to the background or losing focus during a match that can pause pauses it through the pause
// window, as Escape would.
//
// The score: puntos(side), changed by SumarPunto / SetPuntos, which also rewrite the labels bound with
// MostrarPuntos.
#include <array>
#include <string>

#include "audio/audio_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/state_dump.hpp"
#include "frame/juego.hpp"
#include "match/desenlace.hpp"
#include "match/sides.hpp"

namespace engine {
class Text;
}

namespace duo {

class Ctrl_CuentaAtras;
class Ctrl_Pausa;
class Ctrl_VentanaFinJuego;

enum class MatchPhase { Preparing, Countdown, Playing, BetweenPoints, Paused, Over };

class MatchController : public engine::Component, public engine::StateDumpSection {
public:
    engine::Ref<Ctrl_CuentaAtras> ctrlCuentaAtras;
    engine::Ref<Ctrl_Pausa> vPausa;
    engine::Ref<Ctrl_VentanaFinJuego> ventanaFin;
    engine::AudioClipRef audio_cancion;  // the game's tune, or none
    SourceRef asMusica;
    float tEsperaFin = 1.5f;  // scaled seconds from the end of the match to its end window

    void ComprobarTutorialVisto();
    virtual void TutorialVisto();
    void Iniciar();
    void Pausar(bool pausado);
    // Escape and the pause button: opens the pause window when the match can pause, closes it when open.
    void ClickPausa();

    MatchPhase fase() const { return pausado_ ? MatchPhase::Paused : fase_; }
    // The match is running: game logic acts and input counts only now.
    bool iniciado() const { return fase() == MatchPhase::Playing; }
    bool terminado() const { return fase_ == MatchPhase::Over; }
    bool pausado() const { return pausado_; }
    // The pause window may open: from the first countdown until the end.
    bool SePuedePausar() const;
    bool solo() const;

    // The game's id and the title key of its record.
    virtual Juego juego() const = 0;
    std::string tituloJuego() const;

    int puntos(Side side) const { return puntos_[Index(side)]; }
    int PuntosArriba() const { return puntos(Side::Top); }
    int PuntosAbajo() const { return puntos(Side::Bottom); }
    void SumarPunto(Side side, int cantidad = 1) { SetPuntos(side, puntos(side) + cantidad); }
    void SetPuntos(Side side, int valor);
    // `label` shows the side's points from now on.
    void MostrarPuntos(Side side, engine::Text& label);

    std::string DumpSectionName() const override { return "match"; }
    nlohmann::json DumpSection() const override;
    void OnApplicationPause(bool paused) override;

protected:
    // The game's preparation before the lifecycle starts (actors placed).
    virtual void Preparar() {}
    // The game's start actions, each time a countdown ends (play is already running).
    virtual void IniciarJuego() {}
    // The game's frame; the base has already handled Escape.
    virtual void ActualizarPartida() {}

    // Play stands still (a point was scored, a serve is being set up). Nothing once the match is over.
    void DetenerJuego();
    // Play goes on after DetenerJuego. Nothing once the match is over.
    void ReanudarJuego();
    // Shows the countdown again (between points or rounds); its end calls Iniciar.
    void MostrarCuentaAtras();
    // Ends the match with the current points (see 5. above).
    void Terminar() { Terminar(Desenlace::PorPuntos); }
    void Terminar(Desenlace desenlace);
    // Stops the tune (asMusica), and with stopMusicChannel the audio manager's music too.
    void DetenerMusica(bool stopMusicChannel);

    void Start() final;
    void Update() final;

private:
    static std::size_t Index(Side side) { return side == Side::Top ? 1 : 0; }
    void CambiarFase(MatchPhase fase);
    engine::Co EsperarYTerminar();

    MatchPhase fase_ = MatchPhase::Preparing;  // the phase behind the pause window while paused
    bool pausado_ = false;
    std::array<int, 2> puntos_{};
    std::array<engine::Ref<engine::Text>, 2> etiquetas_;
};

}  // namespace duo
