#pragma once
// The text keys Sumo shows besides its title and tutorial lesson (which the application's own list
// guards). The shipped text file must hold each in every language; a test checks it.
#include <array>
#include <string_view>

namespace duo::sumo {

inline constexpr auto kTextKeys = std::to_array<std::string_view>({"punto_player1"});

}  // namespace duo::sumo
