#pragma once
// Ctrl_GameDuel: the quick-draw duel. Side 1 is the top gunslinger (tirador1, the computer's in Solo), side 2
// the bottom one (tirador2). Every round shows zero to three decoy words that look like the signal word,
// each after a gap of [tHuecoMin, tHuecoMax] seconds and for tPalabraFalsa seconds, then the signal word,
// which stays. The first shot of a round ends it: on the signal it is a hit (the other gunslinger falls
// dizzy, and both players' fouls are cleared); on a decoy it is a foul, which lights the fouler's next bulb,
// and a player's second foul since the last hit also gives the other player a hit. First to maxPuntos hits
// wins; the points are the kit's, one per hit.
//
// Phases (the kit's): a round is play; its first shot stops play for the hit show (tEsperaAcierto seconds of
// real time) or the foul sequence (EsperarYFallo, real time, then tEsperaFalta), and the countdown starts
// the next round. After the winning hit the end window opens tEsperaFin (2.5 s, set by the scene) of scaled
// time later, and the dizzy loop stops then.
//
// Choices:
// - A shot is judged only while play runs and its own round is still open: the first judged shot closes
//   the round (and clears the signal), so no later tap can score in the hit show, the countdown or the
//   wait before the end window, whatever pauses came between; a pause returns to the phase it interrupted.
// - One word chain runs per round (EsperarYCambiarTexto, straight-line: gap, word, and for a decoy its
//   time on screen and its hiding); the next round stops the old one. CambiarTexto with no word left does
//   nothing.
// - A signal nobody answers within tSenalMax seconds of play voids the round (no point, the countdown
//   again): without it two idle players would hold the match at the signal word for good. The computer
//   always answers within 1.6 s, so a Solo match never meets it.
// - The dizzy loop is kept in asMareo; a loop still held is stopped before a new one is kept, so none
//   plays on unheard.
// - The tune starts at volume 0.3 when the tutorial is done and is never stopped by the match.
// - The words: duel_words.hpp. Every word of a language shows in letters of one size (TamLetraComun).
#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_DueloTirador;

enum class ResultadoDisparo { Ignorado, Acierto, Falta };

class Ctrl_GameDuel : public MatchController {
public:
    engine::Ref<Ctrl_DueloTirador> tirador1, tirador2;
    engine::Ref<engine::Text> txtP1, txtP2;
    engine::Ref<engine::GameObject> animTxt1, animTxt2;  // the word displays, replayed to show a word
    engine::Ref<engine::Animator> radioAnim1, radioAnim2;
    engine::Ref<engine::GameObject> goFalta1, goFalta2;  // the foul signs of side 1 and side 2
    engine::AudioClipRef audio_fondo, audio_palabra, audio_tiro, audio_falta, audio_mareo;
    SourceRef asMareo;
    std::vector<std::string> lPalabras;  // still to show this round; the signal word last
    bool disparoValido = false;          // the signal word shows: a shot now scores

    int maxPuntos = 3;
    float tHuecoMin = 1, tHuecoMax = 3;  // scaled seconds before each word
    float tPalabraFalsa = 2.5f;          // scaled seconds a decoy stays
    float tSenalMax = 10;                // scaled seconds an unanswered signal stays
    float tEsperaAcierto = 4.5f;         // real seconds of the hit show
    float tEsperaFalta = 0.5f;           // real seconds after the foul sequence
    float volumenFondo = 0.3f, volumenMareo = 0.5f;
    float anchoPalabra = 730, tamLetraMax = 170;  // the word displays' room, in canvas pixels

    Juego juego() const override { return Juego::Duelo; }

    void TutorialVisto() override;
    void IniciarRonda();
    void CambiarTexto();
    // Judges the shot of gunslinger iJugador (1 top, 2 bottom): the first shot of an open round during play
    // ends it, as a hit on the signal word or a foul on a decoy; any other is ignored.
    ResultadoDisparo DisparoJugador(int iJugador);
    void FalloJugador(int numJugador, bool doble);
    void ComprobarTerminar(bool desdeFallo);

    // The round in play: its number, and whether a shot of it may still be judged.
    int ronda() const { return ronda_; }
    bool PuedeDisparar(int ronda) const { return iniciado() && RondaAbierta(ronda); }
    const std::string& palabraDisparar() const { return palabraDisparar_; }
    const std::vector<std::string>& palabrasFalsas() const { return aPalabrasFake_; }

    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;

private:
    bool RondaAbierta(int ronda) const { return rondaAbierta_ && ronda == ronda_; }
    Ctrl_DueloTirador* Tirador(int numJugador) const;
    void LeerPalabras();
    void OcultarTexto();
    void AnimarRadios();
    void OcultarFaltas();
    void MantenerMareo(SourceRef loop);
    void CallarMareo();
    void AnularRonda();
    engine::Co EsperarYCambiarTexto(int ronda);
    engine::Co EsperarYFallo(int numJugador, bool doble);
    engine::Co EsperarYReiniciar(bool desdeFallo);
    engine::Co EsperarYCallarMareo();

    std::string palabraDisparar_ = "Shoot";
    std::vector<std::string> aPalabrasFake_;
    int ronda_ = 0;
    bool rondaAbierta_ = false;
    engine::CoroutineId cadenaPalabras_;
};

}  // namespace duo
