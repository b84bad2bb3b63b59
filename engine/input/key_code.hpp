#pragma once
// The keys the game reads. The Android back key arrives as Escape: they are one key.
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
    F11,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};

// "Escape", "Space", "Return", "Left", "Right", "Up", "Down", "F11" or a single letter; None otherwise.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

}  // namespace engine
