#pragma once
// Ctrl_GameManotazos: the Slaps match. Player 1 is the top hand (the computer's in Solo), player 2 the
// bottom one. The attacker taps in their half to slap; the defender taps in theirs to pull the hand away.
// A slap that lands scores and the attacker keeps the turn; a dodged slap hands the turn to the defender.
// A defender who pulls away when no slap comes flinches: the third flinch in a row shackles the hand until
// the next point or turn change, so the next slap lands for sure. First to puntosMax points wins; no music.
//
// The judging: a slap lands tVentanaAtaque seconds after it starts (tExtraIA more for the computer's),
// and is dodged if the defender's hand is away then (a dodge keeps it away tApartada seconds), or was
// already away when the slap started (then the result comes the next frame). The hands' clips reach the
// defender at those moments (slaps_clips.hpp).
//
// Choices, where the rules left a match able to go wrong:
// - The computer's slaps come from TurnosCpu, one loop per attacking turn of the computer, started when
//   its play begins and stopped when the turn passes. A slap due while play is stopped waits for play and
//   a fresh wait, so a pause can neither silence the computer for good nor make it slap on resume.
// - Play stands still through the kit's phase between a hit and the next exchange, so a pause there cannot
//   let a second slap in before the first one's point: one slap scores at most once, points stop at
//   puntosMax and the end check, which runs while play is stopped, ends the match once.
// - The hit marks follow the points as they are added, so the last point shows on the struck hand.
// - Pausing leaves the hands alone: their clips run on scaled time and stand still with it.
// - An attacker who does not slap for tMaxSinAtaque seconds of play loses the turn, as if dodged; from
//   tAvisoSinAtaque on a prompt in the attacker's half counts the seconds left. The count starts afresh
//   whenever play starts again, also after a pause.
// - A touch that begins on a control of the screen (the pause button) is no slap nor dodge, and no key of
//   the keyboard plays: keys reach the game as virtual fingers of the desktop build.
// - A flinch counts, and a shackle closes, only in the turn in which the hand pulled away.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Renderer;
class Text;
}  // namespace engine

namespace duo {

class Banner;
class Ctrl_MarcadorSumo;

class Ctrl_GameManotazos : public MatchController {
public:
    // The hands, each on an object whose animator takes "atacar", "atacar_ia", "apartar" and "aplastar".
    engine::Ref<engine::GameObject> goManoTop, goManoBot;
    int turnoAtacar = 2;  // 1: the top player attacks, 2: the bottom one
    int escapesCobardes = 0;
    bool ataqueLanzado = false;  // from a slap's start until tDesactivarAtaque after its result
    bool manoApartada = false;   // the defender's hand is away now
    bool puedeApartar = true;    // false while the defender is shackled
    bool puedeApartar2 = true;   // false from a dodge until tApartada + tEsperaApartar later
    bool puedoAtacar = true;     // false from a slap's start until tPermitirAtaque after it is over
    bool controladoCPU = false;

    engine::Ref<engine::GameObject> imgCentro;
    engine::Ref<engine::Animator> animTurno;  // int "turno" = turnoAtacar
    engine::Ref<Ctrl_MarcadorSumo> rondas1, rondas2;  // flinches of player 1 and 2, on objects whose
    engine::Ref<engine::Animator> animRondas1, animRondas2;  // animators take "mostrar" and "ocultar"
    engine::Ref<engine::GameObject> goBloqueoManoTop, goBloqueoManoBot;
    engine::Ref<engine::GameObject> goParticulasMano1, goParticulasMano2;
    engine::Ref<engine::Renderer> goGolpeP1, goGolpeP2;  // hit marks: "_alpha" = slaps taken / puntosMax
    engine::Ref<engine::Image> indicadorPlay;
    engine::Ref<engine::GameObject> indicadorEnJuego, indicadorParado;  // its play and stop symbols
    // Turn labels ("ATTACK!" / "DEFEND!"): animators take "turno" and "quitar"; groups dim while stopped.
    engine::Ref<engine::Animator> turno1, turno2;
    engine::Ref<engine::CanvasGroup> grupoTurno1, grupoTurno2;
    engine::Ref<engine::Text> txtPrisa1, txtPrisa2;  // the prompt before a turn passes for want of a slap
    engine::Ref<Banner> aviso;
    engine::AudioClipRef audioManotazo, audioManotazoFail, audioEsquivar, audioGrillete, audioTurnoPasa;

    int puntosMax = 5;
    int maxEscapesCobardes = 2;
    float tVentanaAtaque = 0.2f;     // scaled: a slap's flight
    float tExtraIA = 0.1f;           // scaled: the computer's slap flies this much longer
    float tApartada = 0.2f;          // scaled: a dodge keeps the hand away
    float tEsperaApartar = 0.3f;     // scaled: then the next dodge may come
    float tDesactivarAtaque = 0.7f;  // real: from a result until the slap is over
    float tPermitirAtaque = 1.0f;    // real: then the next slap may come
    float tEsperaPunto = 0.7f;       // scaled: from a hit until its point
    float tEsperaReanudar = 1.0f;    // scaled: from the point until play or the end
    float tEsperaCambioTurno = 2.5f; // scaled: the stop after a turn change
    float tEsperaGrillete = 0.4f;    // real: from the last flinch until the shackle closes
    float minTAtaqueIA = 2, maxTAtaqueIA = 6;  // real: the computer's wait before a slap
    int umbralEsquivarIA = 70;       // the computer dodges when a draw in [0, 100) is above it
    float tMaxSinAtaque = 8;         // scaled seconds of play an attacker may wait
    float tAvisoSinAtaque = 5;       // the prompt shows from then on

    Juego juego() const override { return Juego::Manotazos; }

    // A player's tap (1: top, 2: bottom): a slap from the attacker, a dodge from the defender.
    void Accion(int jugador);
    void AtaqueLanzado(bool esIA);
    void ManoApartada();
    void EsquivarIA();
    // Where a screen point lies: 1 above the centre line, 2 below, -1 on it.
    int TouchDentroArea(glm::vec2 screenPoint) const;

    float segundosSinAtaque() const { return tSinAtaque; }
    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    void IniciarTurno1();
    void AnimTurnoAtacar(int iTurno);
    void CambiarTurno();
    void AddGallina();
    void ComprobarEscapesCobardes();
    void ActualizarGolpes();
    void ComprobarFinal();
    // Clears the flinches and shackles, as every point and turn change does.
    void LimpiarEscapes();
    // Play goes on with the current attacker: lights, labels, the turn's clock, the computer's slaps.
    void ReanudarIntercambio();
    // Play stands still: the light turns red and the labels dim.
    void PararIntercambio();
    void MostrarEnJuego(bool enJuego);
    void ContarSinAtaque();
    void MostrarPrisa(float restante);

    engine::Co ComprobarResultadoAtaque(bool esIA);
    engine::Co ComprobarResultadoApartar();
    engine::Co EsperarYDesactivarAtaque();
    engine::Co EsperarAddPunto();
    engine::Co EsperarIniciado();
    engine::Co EsperarYBloquearMano();

    engine::GameObject* Mano(int jugador) const;
    engine::Animator* AnimMano(int jugador) const;
    int defensor() const { return turnoAtacar == 1 ? 2 : 1; }
    void ResetTriggerManos(const char* trigger);

    float tSinAtaque = 0;
    bool vistoPausado = false;
    engine::CoroutineId ataquesIA;
};

}  // namespace duo
