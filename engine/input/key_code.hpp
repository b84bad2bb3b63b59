#pragma once
// The keys the game reads. The Android back key arrives as Escape: they are one key, and so is a game
// controller's Start button.
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    F11,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};

// "Escape", "Space", "Return", "Left", "Right", "Up", "Down", "LeftShift", "RightShift", "F11" or a single
// letter; None otherwise.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

}  // namespace engine
