#pragma once
// The text keys Ping-pong shows besides its title and tutorial lesson (which the application's own list
// guards). The shipped text file must hold each in every language; a test checks it.
#include <array>
#include <string_view>

namespace duo::pingpong {

inline constexpr auto kTextKeys = std::to_array<std::string_view>({"pingpong_tu_saque"});

}  // namespace duo::pingpong
