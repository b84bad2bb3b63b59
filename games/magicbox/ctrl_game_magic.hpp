#pragma once
// Ctrl_GameMagic: the Magic box match. Two boards race to show the target pattern in their inner 3 x 3
// block; both start from the same layout, and the first completion wins. Board 1 (matrizP1) is the top
// one, played by the computer in Solo; board 2 (matrizP2) the bottom one.
//
// Lifecycle as every match, with these of its own: no tune, no clock and no score; in Solo the computer
// starts 1 s after the countdown (EsperarIA); a win shows the end window at once, with 1 point for the
// winning side (the top side's first).
//
// The target is shown twice, once turned to each player (goMatrizCentro to the bottom player,
// goMatrizCentroP1 to the top one), so each reads it in the frame of their own board: a single pattern
// would read upside down from the top seat, while the top board is turned to face it.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "games/magicbox/ctrl_cuadrado.hpp"
#include "games/magicbox/magic_grid.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_MatrizMagic;

class Ctrl_GameMagic : public MatchController {
public:
    static constexpr float kEsperaIA = 1;

    engine::Ref<engine::GameObject> goMatrizCentro;
    MagicGrid<engine::Ref<Ctrl_Cuadrado>> matrizCentro{3, 3};
    engine::Ref<engine::GameObject> goMatrizCentroP1;
    engine::Ref<Ctrl_MatrizMagic> matrizP1;
    engine::Ref<Ctrl_MatrizMagic> matrizP2;
    engine::AudioClipRef audioMov;

    void GanaJugador(int num);
    void AleatorizarMatrizCentral();

    Juego juego() const override { return Juego::MagicBox; }
    // The match section, with both boards and the target as rows of values in their own frames
    // ("boardTop", "boardBottom", "target"), so a scripted run can see where the tiles are.
    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;

private:
    engine::Co EsperarIA();
};

}  // namespace duo
