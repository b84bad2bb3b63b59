#pragma once
// The shipped text table, for tests that check a game's own keys are in it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duo::testing {

// "key (LANG)" for every key of `keys` that the shipped assets/Texts.csv lacks, or has empty, in a
// language; empty when every key is there in all eight.
std::vector<std::string> MissingShippedTexts(std::span<const std::string_view> keys);

}  // namespace duo::testing
