#pragma once
// Ctrl_GameSumo: the Sumo robots match. The ring in the middle of the arena shows one colour of lColores
// at a time; a player who presses the button of that colour pushes their robot at the rival, another
// colour cancels their next good press. A robot out of the arena gives the other player a point and a
// bulb; the first to numRondas points wins. Player 1 is the top robot (the computer's in Solo), player 2
// the bottom one. No music, no match timer.
//
// Choices:
// - The deciding point ends the match at once, and its end window opens kEsperaFinal (4.5 s, scaled) later,
//   as long as the rounds' wait.
// - Once a player has numRondas points, no further point counts (a robot falling after a pause was
//   resumed during the last wait): scores never pass numRondas and no bulb beyond the board is asked for.
// - With fewer than two colours there is no other colour to change to: the ring keeps colour 0.
// - The ring's centre shows the current colour's symbol too (lSimbolos, one object per colour, in the
//   order of lColores), as the buttons do, for players who cannot tell the colours apart.
// - The point announcement (a banner) shows in the scorer's colour to each human player.
#include <glm/glm.hpp>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace duo {

class Banner;
class Ctrl_LuchadorSumo;
class Ctrl_MarcadorSumo;
class Ctrl_SumoAnilloCOlor;

class Ctrl_GameSumo : public MatchController {
public:
    static constexpr float kEsperaEntreRondas = 4.5f;
    static constexpr float kEsperaFinal = 4.5f;
    static constexpr float kSeparacionChoques = 0.5f;

    engine::Ref<Ctrl_LuchadorSumo> luchador1, luchador2;
    int numRondas = 3;
    int rondaAct = 1;
    engine::Ref<Ctrl_MarcadorSumo> marcadorP1, marcadorP2;
    engine::Ref<Banner> avisoPunto;
    engine::PrefabRef pfParticulasChoque;
    engine::Ref<engine::GameObject> goNodo3D;
    float tUltimasParticulas = -1;
    int coloAct = 0;
    std::vector<engine::Color> lColores;
    std::vector<engine::Ref<engine::GameObject>> lSimbolos;
    engine::Ref<engine::GameObject> goAnilloCOlor;
    engine::Ref<Ctrl_SumoAnilloCOlor> ctrlAnilloColor;
    engine::AudioClipRef audioTurbo, audioFallo, audioChoque, audioFUera;

    void ClickBotonColorJugador(int iColor, int iJugador);
    void LuchadorFuera(int iJugador);
    void CrearParticulasChoque(glm::vec3 vPos);
    void CambiarColor();

    Juego juego() const override { return Juego::Sumo; }
    // The common match state, plus the ring's colour ("colorAnillo"), so a scripted run can press it.
    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;

private:
    engine::Co EsperarYReiniciarRonda();
    bool Decidido() const { return PuntosArriba() >= numRondas || PuntosAbajo() >= numRondas; }
};

}  // namespace duo
