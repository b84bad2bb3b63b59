#pragma once
// Ctrl_GameNinjas: the Ninjas match. Two ninjas run side by side, the upper one (ninja 1, the computer's in
// Solo) on the top street and the lower one (ninja 2) on the bottom street, while spikes and coins come at
// them; a coin gains 1, spikes cost 3 (never below 0). After tMax (60 s) the ninja with more coins wins.
//
// Every frame of play:
//   1. tSobra -= frame time; the time bar shows tSobra / tMax, clamped to [0, 1]; at 0 the time is up.
//   2. The houses scroll by 0.05 x vAct texture widths a second, tied to the street speed.
//   3. Once the time is up: different coins end the match at once (the more coins win). Equal coins play
//      on in extra time, whose bar drains over tProrrogaMax (20 s); at its end the fewer spike hits win,
//      and equal hits are a draw (Desenlace::Empate), so a match lasts at most tMax + tProrrogaMax.
//
// Spawning, from the countdown's end until the match ends, in scaled time:
//   CrearPinchos: every 2r / vAct s (r in [1, 3]) a pair of spikes, one on each street at the same height:
//     slots 1 and 3 (under the eaves) when a random integer in [0, 100) is above 50, else slots 0 and 2 (on
//     the pavement).
//   CrearMonedas: every 2r / vAct s (r in [0.5, 2]) a pair of coins at slots i and i + 3: i = 1 (midway)
//     a third of the time, else i = 0 (low) when a second draw in [0, 100) is below 34, else i = 2 (high).
//   Each is a clone of its slot's template, beside it under the same parent, with its mover switched on.
//
// Choices, and why:
// - vAct and tMax must be above 0 (the spawn waits divide by vAct, the bar by tMax): any other value is
//   logged and the default (2 and 60) is used.
// - Extra time is capped and then the spike hits decide: both streets get the same objects, so two
//   ninjas that play alike (two idle players) would stay level for ever.
// - At the end both spawners stop, and when the end window opens every clone still on the streets is
//   removed; the templates stay (nothing may spawn from them any more).
// - In Solo the computer's ninja is driven by cpuNinja only, switched on at the countdown's end; its jump
//   button is hidden from the scene's start, so no touch and no key acts for it. The game has no jump
//   keys of its own: on desktop the keys that press a finger in a half press that half's jump button.
#include <array>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace duo {

class Banner;
class Ctrl_CPUNinja;
class Ctrl_Ninja;
class Ctrl_ObjNinjas;

class Ctrl_GameNinjas : public MatchController {
public:
    static constexpr float kVelocidadPorDefecto = 2;
    static constexpr float kDuracionPorDefecto = 60;

    float vAct = kVelocidadPorDefecto;
    float tMax = kDuracionPorDefecto;
    float tProrrogaMax = 20;
    float tSobra = 0;
    bool tiempoTerminado = false;
    // Spike slots: 0 low and 1 high on the bottom street, 2 low and 3 high on the top street.
    std::array<engine::Ref<engine::GameObject>, 4> lPosCreacionesPinchos;
    // Coin slots: 0 low, 1 midway and 2 high on the bottom street, 3 to 5 the same on the top street.
    std::array<engine::Ref<engine::GameObject>, 6> lPosCreacionesMonedas;
    // The time bar's two halves, draining towards the middle of the centre line; the extra-time bar
    // over them, shown only in extra time.
    std::array<engine::Ref<engine::Image>, 2> imgTiempo, imgProrroga;
    engine::Ref<engine::GameObject> goNinjaArriba, goNinjaAbajo;
    engine::Ref<engine::GameObject> riCasas1, riCasas2;  // the two streets' rows of houses
    float anchoCasas = 10.8f;                            // world units of one texture width of houses
    engine::Ref<Ctrl_CPUNinja> cpuNinja;
    engine::Ref<Banner> aviso;
    engine::AudioClipRef audio_ouch1, audio_ouch2, audio_jump, audio_land, audio_prorroga;

    // A clone of that slot's template, on the street; none while the match is not running.
    engine::GameObject* CrearPincho(int iPos);
    engine::GameObject* CrearMoneda(int iPos);

    Ctrl_Ninja* ninja(Side side) const;
    bool enProrroga() const { return tiempoTerminado && !terminado(); }
    float texturaCasas() const { return texturaCasas_; }
    // The spikes and the coins on the streets (clones, not templates).
    int pinchosEnCalle() const;
    int monedasEnCalle() const;

    Juego juego() const override { return Juego::Ninjas; }
    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    engine::Co CrearPinchos();
    engine::Co CrearMonedas();
    engine::Co EsperarYRetirar();
    engine::GameObject* Crear(const engine::Ref<engine::GameObject>& plantilla);
    void ComprobarFin();
    void TerminarPartida(Desenlace desenlace);
    void MostrarTiempo();
    std::vector<Ctrl_ObjNinjas*> Clones() const;

    bool enMarcha = false;
    float texturaCasas_ = 0;  // the houses' texture offset, in texture widths
    engine::CoroutineId spawnPinchos{}, spawnMonedas{};
};

}  // namespace duo
