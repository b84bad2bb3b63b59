#pragma once
// Every text key the game shows; each must be in the shipped text file in every language (a test
// guards it).
#include <array>
#include <string_view>

namespace duo {

inline constexpr auto kHockeyTextKeys = std::to_array<std::string_view>({
    "titulo_hockey",  // title (tutorial and end window)
    "tuto_hockey_1",  // the tutorial's lesson
    "hockey_gol",     // the goal banner
    "hockey_cambio",  // the banner when the puck changes sides for being held too long
});

}  // namespace duo
