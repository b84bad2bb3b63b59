#pragma once
// Ctrl_GameJetpack: the Jetpack match. Player 1 flies the bottom lane (thrust towards +y), player 2 the
// top one (thrust towards -y, the lane seen from the top edge; the computer's in Solo). Holding a finger
// anywhere in one's half is holding the thrust button. Mines, coin formations and missiles come into both
// lanes from the right at the same moments, each lane drawing its own heights and formations: a coin
// gives 1 point, a mine or a missile takes 5 (never below 0). The match lasts tMax seconds; with level
// points it goes on until they differ. The tune loops.
//
// Every frame while play runs: each character whose thrust is on gets the force (0, +-fuerzaEmpuje x
// frame time), the clock runs down (imgTiempo shows what is left), the backgrounds scroll, and once the
// clock is out and the points differ the match ends.
//
// Spawning, in scaled time: mines at once and then every 3 or 4 s; coins at once and then every 1.5 to
// 2 s; the first missile 3 or 4 s after the start, later ones 6 to 8 s apart. A missile is announced by
// a warning at its height in each lane (gone 2 s later, with a launch sound 1 s in).
//
// Choices, and why:
// - Thrust is on, each frame, exactly while the player's button is held (for the computer: while its last
//   decision asked for it) and play runs. Presses and releases are never dropped, in any phase, so a
//   release during a pause cannot leave the thrust stuck on, and a finger held since before play thrusts
//   from the first frame of play.
// - The spawners wait out pauses and end only with the match; a pause in the frame a wait ends only
//   delays the spawn until play resumes.
// - Coin formations are cleared 1.6 s after the end of the match, and only then; mines and missiles
//   freeze where they are, and so do the characters.
// - Extra time is capped: with the points still level tProrrogaMax (20) seconds after the clock ran out,
//   the match ends as a draw. A banner announces the extra time, and the clock shows what is left of it.
// - tMax must be above 0 and pfPackMonedas must not be empty: a bad tMax is logged and replaced by the
//   default 60; with no formations the match is played without coins.
// - In Solo the top side is the computer's from the scene's start (modoCPU), so no press of the human's
//   can reach it, not even during the countdown.
// - Instance (read by the lane objects) never outlives the controller: it is cleared when it goes.
#include <array>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/single_instance.hpp"
#include "match/match_controller.hpp"
#include "match/sides.hpp"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace duo {

class Banner;
class Ctrl_FondoJetpack;
class Ctrl_JetpackUsuario;

class Ctrl_GameJetpack : public MatchController {
public:
    static constexpr float kTMaxPorDefecto = 60;
    static constexpr float kEsperaRetirarMonedas = 1.6f;
    static constexpr float kVidaAviso = 2;
    static constexpr float kEsperaCohete = 1;

    static inline engine::SingleInstance<Ctrl_GameJetpack> Instance;

    engine::Ref<engine::Rigidbody2D> bodyP1, bodyP2;
    float fuerzaEmpuje = 300;
    bool jetpackP1 = false, jetpackP2 = false;
    engine::Ref<engine::ParticleSystem> partJetP1, partJetP2;
    float fVelocidad = 150;
    // The lanes' mine and warning templates: inactive, their parents hold every object of their lane.
    engine::Ref<engine::GameObject> pfMinaP1, pfMinaP2;
    engine::Ref<engine::GameObject> pfAvisoP1, pfAvisoP2;
    std::vector<engine::PrefabRef> pfPackMonedas;
    engine::PrefabRef pfMisil;
    float tMax = kTMaxPorDefecto;
    float tRestante = 0;
    float tProrrogaMax = 20;
    engine::Ref<engine::Image> imgTiempo;
    engine::Ref<engine::Text> txtTiempoP1, txtTiempoP2;
    engine::Color colorTiempo = engine::Color::White();
    engine::Color colorProrroga = engine::Color::White();
    bool modoCPU = false;
    engine::Ref<Ctrl_JetpackUsuario> usuarioP1, usuarioCPU;
    engine::Ref<Ctrl_FondoJetpack> fondoP1, fondoP2;
    engine::Ref<engine::GameObject> imgCentro;                // the centre line, between the halves
    engine::Ref<engine::GameObject> goAyudaP1, goAyudaP2;     // "hold to fly", until the first thrust
    engine::Ref<Banner> aviso;
    engine::AudioClipRef audio_explosion, audio_aviso, audio_misil, audio_moneda;

    // The thrust buttons (a finger held in the player's half): press and release.
    void ClickImpulsoBot(int iPlayer) { ClickImpulso(iPlayer, false); }
    void SoltarImpulsoBot(int iPlayer) { SoltarImpulso(iPlayer, false); }
    // Also the computer's, with `cpu`. Player 2's refuse the human in Solo.
    void ClickImpulso(int iPlayer, bool cpu);
    void SoltarImpulso(int iPlayer, bool cpu);
    // Points of player iJugador (1 bottom, 2 top); other numbers change nothing.
    void AddPunto(int iJugador);
    void QuitarPuntos(int iJugador);
    // Ends the match: the player with more points wins; level points are a draw.
    void TerminarPartida();

    void CrearMinas();
    void CrearMonedas();
    void CrearMisiles();

    // The button of player iPlayer is held (or the computer asks for thrust).
    bool impulsoPedido(int iPlayer) const { return pedido_[Indice(iPlayer)]; }
    bool enProrroga() const { return prorroga_; }
    float tProrroga() const { return tProrroga_; }

    static Side Lado(int iJugador) { return iJugador == 2 ? Side::Top : Side::Bottom; }

    Juego juego() const override { return Juego::Jetpack; }
    nlohmann::json DumpSection() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    static std::size_t Indice(int iPlayer) { return iPlayer == 2 ? 1 : 0; }
    bool Acepta(int iPlayer, bool cpu) const;
    // The humans' fingers, every frame: a finger held in a half holds that player's button.
    void LeerDedos();
    // The thrust of this frame, its flames, and the "hold to fly" hints.
    void Impulsar();
    void Reloj(float dt);
    void MostrarTiempo();
    void CongelarPersonajes();
    // Waits until play runs (or the match is over).
    engine::Co EsperarJuego();
    engine::Co LoopCrearMinas();
    engine::Co LoopCrearMonedas();
    engine::Co LoopCrearMisiles();
    engine::Co EsperarSonidoCohete();

    std::array<bool, 2> pedido_{};
    std::array<FingerClaim, 2> dedos_{FingerClaim(Side::Bottom), FingerClaim(Side::Top)};
    bool bucles_ = false;
    bool prorroga_ = false;
    float tProrroga_ = 0;
};

}  // namespace duo
