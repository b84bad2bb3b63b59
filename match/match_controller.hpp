#pragma once
// MatchController: what every game's match controller (Ctrl_Game...) shares. A game derives from it,
// names its game, prepares its table and writes its own rules; the base runs the lifecycle:
//   1. Start: the game becomes the manager's current game (juegoAct), however its scene was reached
//      (menu, championship or --scene); Preparar() (the game's preparation), the countdown's and the pause window's callbacks, then
//      ComprobarTutorialVisto(): the tutorial once per game (its title key stored as 1 when closed), else
//      TutorialVisto() at once.
//   2. TutorialVisto(): the game's tune, if it has one, starts looping (asMusica); the countdown shows.
//   3. Iniciar() (the countdown's end): iniciado = true, then IniciarJuego(), the game's start actions.
//   4. Escape, every frame, running or not: the pause window's ClickPausa(); Pausar(p) sets
//      iniciado = !p, also during a wait between points, so resuming lets the game run again at once;
//      but never before the first Iniciar nor after the end, where resuming would start the game
//      during its countdown or bring an ended match back to life.
//   5. Terminar(top, bottom): the match ends, only while it runs (iniciado) and only once: iniciado
//      becomes false, the result (the top side's points first) goes to the end window, which shows 1.5 s
//      of scaled time later. A game whose end check comes during a wait between points (iniciado false)
//      passes requireRunning = false; it still ends only once.
// Going to the background or losing focus during a match that is not already paused or over pauses it
// through the pause window, as Escape would.
#include <string>

#include "frame/juego.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/state_dump.hpp"
#include "audio/audio_manager.hpp"

namespace duo {

class Ctrl_CuentaAtras;
class Ctrl_Pausa;
class Ctrl_VentanaFinJuego;

class MatchController : public engine::Component, public engine::StateDumpSection {
public:
    bool iniciado = false;
    engine::Ref<Ctrl_CuentaAtras> ctrlCuentaAtras;
    engine::Ref<Ctrl_Pausa> vPausa;
    engine::Ref<Ctrl_VentanaFinJuego> ventanaFin;
    engine::AudioClipRef audio_cancion;  // the game's tune, or none
    SourceRef asMusica;

    void ComprobarTutorialVisto();
    virtual void TutorialVisto();
    void Iniciar();
    virtual void Pausar(bool pausado);

    // The game's id and the title key of its lesson-table row.
    virtual Juego juego() const = 0;
    std::string tituloJuego() const;
    bool terminado() const { return terminado_; }
    bool solo() const;

    // The points as they would go to the end window, for the state dump.
    virtual int PuntosArriba() const = 0;
    virtual int PuntosAbajo() const = 0;

    std::string DumpSectionName() const override { return "match"; }
    nlohmann::json DumpSection() const override;
    void OnApplicationPause(bool paused) override;

protected:
    // The game's preparation before the lifecycle starts (labels to 0, actors placed).
    virtual void Preparar() {}
    // The game's start actions, after iniciado became true.
    virtual void IniciarJuego() {}
    // The game's frame; the base has already handled Escape.
    virtual void ActualizarPartida() {}

    // Stops the tune (asMusica), and with stopMusicChannel the audio manager's music too.
    void DetenerMusica(bool stopMusicChannel);
    // Ends the match (see 5. above); winnerText is passed on to the end window, which does not show it.
    void Terminar(int puntosArriba, int puntosAbajo, const std::string& winnerText = "", bool requireRunning = true);
    // Shows the countdown again (between points or rounds).
    void MostrarCuentaAtras();

    void Start() final;
    void Update() final;

private:
    engine::Co EsperarYTerminar();
    bool comenzado_ = false;  // Iniciar has run once
    bool terminado_ = false;
};

}  // namespace duo
