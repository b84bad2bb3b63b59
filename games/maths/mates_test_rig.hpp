#pragma once
// For the game's tests: the application frame with Maths duel registered, and the moves a test makes:
// waiting for a statement, pressing a side's button, and winning a round for a side.
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "games/maths/ctrl_game_mates.hpp"
#include "games/maths/mates_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class MatesRig : public MatchRig<Ctrl_GameMates> {
public:
    explicit MatesRig(FrameRigOptions options = {}) : MatchRig(MatesRecord(), options) {}

    static std::string Boton(int iJugador) { return iJugador == 1 ? "BtnTrueBottom" : "BtnTrueTop"; }
    int Puntos(int iJugador) { return iJugador == 1 ? game().PuntosAbajo() : game().PuntosArriba(); }

    // Runs until a statement is open (after the countdown, between rounds, after a time-out).
    bool EsperarEjercicio(double seconds = 8) {
        return RunUntil([this] { return game().ejercicioAbierto(); }, seconds);
    }
    // Taps player iJugador's button (1: the bottom one).
    void Pulsar(int iJugador) { Press(Boton(iJugador)); }
    // The next statement wins iJugador a point: pressed by them when true, by the other player when
    // false. Runs until the point is counted.
    bool GanarRonda(int iJugador) {
        if (!EsperarEjercicio()) return false;
        const int antes = Puntos(iJugador);
        Pulsar(game().ejercicioCorrecto ? iJugador : 3 - iJugador);
        return RunUntil([&] { return Puntos(iJugador) > antes; }, 3);
    }
    // The board's picture: which of the four states player iJugador's board shows.
    EstadoPizarra Pizarra(int iJugador) {
        const engine::SpriteRef& shown = game().lImgsPizarra[static_cast<std::size_t>(iJugador - 1)]->texture;
        for (int i = 0; i < 4; ++i)
            if (game().lSprites[static_cast<std::size_t>(i)] == shown) return static_cast<EstadoPizarra>(i);
        return EstadoPizarra::Neutral;
    }
    bool Visible(const std::string& name) {
        engine::GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
};

}  // namespace duo::testing
