#pragma once
// VirtualFingers: on a desktop without a touch screen, a finger for each player, moved by keys or a game
// controller. Each finger is a touch of its own id (kFingerIds) while its press is held, inside its
// player's half (see VirtualFinger for the speeds), so every game's drags, taps, swipes and holds work
// with it unchanged; the mouse and real touches keep working beside it.
//
//   player   move                          press                 controller
//   bottom   W A S D                       Space or Left Shift   the pad in slot 0
//   top      arrow keys                    Return or Right Shift the pad in slot 1
//
// A pad moves its finger by the left stick or the d-pad and presses with A (its Start is Escape, in the
// input). While a finger is on, its keys are reserved: the game does not see them, so no key acts for two
// things at once. The bottom finger is always on; the top one only while a person plays the top half
// (SetTopPlayedByPerson), so no key ever acts for the computer's side, and the arrows keep whatever
// meaning a game gives them in a match against the computer.
//
// A pad that is removed while it holds its finger's press cancels the touch (no click), unless a key of
// the same player still holds it. Every scene load hides both fingers (VirtualFinger::Hide).
// Install after the InputSystem, so that each frame's fingers come from that frame's keys and pads.
#include <array>
#include <functional>
#include <optional>

#include "engine/core/frame_system.hpp"
#include "engine/core/signal.hpp"
#include "engine/input/virtual_finger.hpp"

namespace engine {

class Engine;
class InputSystem;

class VirtualFingers : public EngineService, public FrameSystem {
public:
    // Far above the ids the window gives the mouse (0) and real touches (1, 2, ...).
    static constexpr std::array<int, 2> kFingerIds{100, 101};

    explicit VirtualFingers(Engine& engine);
    ~VirtualFingers() override;

    // Asked every frame; unset, a person plays the top half.
    void SetTopPlayedByPerson(std::function<bool()> played) { topPlayedByPerson_ = std::move(played); }

    const VirtualFinger& finger(ScreenHalf half) const { return player(half).finger; }
    static int FingerId(ScreenHalf half) { return kFingerIds[static_cast<std::size_t>(half)]; }

    void BeginFrame() override;

private:
    struct Player {
        VirtualFinger finger;
        std::optional<int> pressingPad;  // the device id of the pad whose A holds the press
    };

    Player& player(ScreenHalf half) { return players_[static_cast<std::size_t>(half)]; }
    const Player& player(ScreenHalf half) const { return players_[static_cast<std::size_t>(half)]; }
    bool On(ScreenHalf half) const;
    void Update(ScreenHalf half, float seconds, double now);

    Engine& engine_;
    InputSystem& input_;
    std::array<Player, 2> players_{Player{VirtualFinger(ScreenHalf::Bottom), {}},
                                   Player{VirtualFinger(ScreenHalf::Top), {}}};
    std::function<bool()> topPlayedByPerson_;
    Connection sceneLoaded_;
};

}  // namespace engine
