#pragma once
// Ctrl_GameTortugas: the turtle race. Side 1 is the bottom player (list entry 0), side 2 the top one
// (entry 1, the computer's in Solo). A tap on a side's button takes its timing bar's advance
// (Ctrl_BarraMovTortugas) and moves that side's target on; the side's scenery slides towards its target
// at velMovTortugas while the turtle walks on the spot. The first scenery to reach xMeta wins the race:
// a point for the winner, none for the other. No music.
//
// Choices, where the rules left the race able to go wrong:
// - In Solo side 2 takes only the computer's taps: its button is hidden there, and ClickLado refuses a
//   side-2 tap that does not come from the computer, so nothing can tap for it.
// - Arrivals in the same frame go to the scenery further past the finish, and to side 1 only when both
//   stand exactly as far: the sceneries all move first, then the finish is judged.
// - A race that has run tMaxCarrera seconds of play ends there, so idle players cannot keep it running
//   for ever: the scenery further along wins, and sceneries level (nobody tapped) make a draw. Tapping
//   every swing, even at the bar's ends, finishes the course in about 75 s, so only a race nobody plays
//   meets the limit.
// - The end window opens after the usual tEsperaFin, not at the finish: the players see the winning
//   turtle cross the line and the other stop short of it, so the result on the window is one they saw.
// - The sceneries walk at 300 local units a second, faster than any bar earns (at most 125 a swing of
//   0.5 s), so every tap shows at once and the better player's turtle is ahead by what they earned,
//   rather than both walking in step behind what they have earned.
#include <array>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Banner;
class Ctrl_BarraMovTortugas;
class Ctrl_Tortuga;

class Ctrl_GameTortugas : public MatchController {
public:
    static constexpr float kUmbralPerfecto = 100;  // a tap that earns more is a good one

    std::array<engine::Ref<Ctrl_BarraMovTortugas>, 2> lBarrasMov;
    std::array<engine::Ref<Ctrl_Tortuga>, 2> lTortugas;
    std::array<engine::Ref<engine::GameObject>, 2> lFondos;
    std::vector<float> lPosObjFondos;  // each scenery's target local x
    std::vector<bool> lAndando;        // each turtle walks
    float velMovTortugas = 300;        // local units a second
    float xMeta = -2970;               // a scenery at or below it has reached the finish
    float tMaxCarrera = 90;            // seconds of play before the race is decided where it stands
    engine::AudioClipRef audio_avanceBueno, audio_clickAcierto, audio_clickMal, audio_meta;
    engine::Ref<Banner> banner;  // "Finish!" in the winner's colour

    Juego juego() const override { return Juego::Tortuga; }

    // A tap for side iLado (1 bottom, 2 top): the buttons pass cpu = false, the computer true. Counts
    // only while the race runs, once a swing, and side 2's in Solo only from the computer.
    void ClickLado(int iLado, bool cpu = false);
    // Side iJugador reached the finish: the race ends with them the winner, who celebrates.
    void LlegadaMeta(int iJugador);
    // The race ran out of time: the side further along wins, or it is a draw.
    void FinPorTiempo();

    // The share of the course side iLado's scenery has covered, 0 to 1.
    float Progreso(int iLado) const;
    bool modoCPU() const { return modoCpu_; }
    int numPulsaciones(int iLado) const { return pulsaciones_[Indice(iLado)]; }  // taps that counted
    int numPerfectas(int iLado) const { return perfectas_[Indice(iLado)]; }      // of them, good ones

    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    static std::size_t Indice(int iLado) { return iLado == 2 ? 1 : 0; }
    float XFondo(std::size_t i) const;
    // The end of the race, won by iGanador (1 or 2; 0 for a draw), with the banner's key.
    void FinCarrera(int iGanador, const char* aviso);

    bool modoCpu_ = false;
    float tCarrera_ = 0;  // seconds of play so far
    std::array<float, 2> xInicio_{};
    std::array<int, 2> pulsaciones_{}, perfectas_{};
};

}  // namespace duo
