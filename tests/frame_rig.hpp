#pragma once
// FrameRig: a headless engine with the application frame loaded, for the tests of the frame, the match
// framework and every game. It registers the frame's scenes, every built game, the test match and any
// other game the test brings, boots the first scene so the application-wide objects exist, and offers the
// steps a player takes.
//
//   duo::testing::FrameRig rig;                          // splash loaded, managers alive
//   rig.Play(duo::Juego::Hockey, duo::ModoJuego::Solo);  // as the menu would load a game
//   rig.Press("BtnPause");
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/test_rig.hpp"
#include "frame/game_record.hpp"
#include "frame/juego.hpp"

namespace engine {
class UIElement;
}

namespace duo::testing {

struct FrameRigOptions : engine::testing::TestRigOptions {
    bool analyticsAvailable = true;
    // Mark every registered game's tutorial as seen, so matches start with the countdown.
    bool tutorialsSeen = true;
};

class FrameRig : public engine::testing::TestRig {
public:
    explicit FrameRig(FrameRigOptions options = {}, std::vector<const GameRecord*> games = {});

    // Loads a game's scene as the menu does: game and mode into the game manager, then CargarJuegoAct.
    void Play(Juego juego, ModoJuego modo);
    // Taps the centre of the active UI element of that name; fails the test when there is none.
    void Press(const std::string& name);
    engine::UIElement* FindElement(const std::string& name);
    // The text shown by the active label of that name; fails the test when there is none.
    std::string TextOf(const std::string& name);
    // Runs frames until `done` holds (checked before each frame), for at most `seconds`; answers whether
    // it held.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    // Presses the end window's Home button and answers the scene active two frames later.
    std::string PressHome();
    // Runs frames until `name` is active (or `seconds` pass); answers whether it became active.
    bool RunUntilActive(const std::string& name, double seconds);
};

}  // namespace duo::testing
