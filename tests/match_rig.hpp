#pragma once
// MatchRig<Controller>: the application frame with one game registered, for that game's tests: it plays
// the game as the menu would and reaches its controller and its states.
//
//   duo::testing::MatchRig<Ctrl_GameHockey> rig(HockeyRecord());
//   rig.Play(ModoJuego::Solo);
//   ASSERT_TRUE(rig.RunUntilRunning());
#include "engine/core/engine.hpp"
#include "frame/game_record.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"
#include "match/match_controller.hpp"
#include "tests/frame_rig.hpp"

namespace duo::testing {

template <class Controller>
class MatchRig : public FrameRig {
public:
    explicit MatchRig(const GameRecord& record, FrameRigOptions options = {})
        : FrameRig(options, {&record}), juego_(record.juego) {}

    void Play(ModoJuego modo) { FrameRig::Play(juego_, modo); }
    Controller& game() { return *engine().FindComponent<Controller>(); }

    bool RunUntilRunning(double seconds = 5) {
        return RunUntil([this] { return game().iniciado(); }, seconds);
    }
    bool RunUntilOver(double seconds) {
        return RunUntil([this] { return game().terminado(); }, seconds);
    }
    bool RunUntilEndWindow(double seconds) {
        return RunUntil([this] { return EndWindowShowing(); }, seconds);
    }
    bool EndWindowShowing() {
        const Ctrl_VentanaFinJuego* window = game().ventanaFin.get();
        return window && window->gameObject().activeSelf();
    }

private:
    Juego juego_;
};

}  // namespace duo::testing
