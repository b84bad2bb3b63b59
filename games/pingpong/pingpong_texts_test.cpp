// Ping-pong's own text keys ship in every language.
#include <gtest/gtest.h>

#include "games/pingpong/pingpong_text_keys.hpp"
#include "tests/shipped_texts.hpp"

namespace duo {
namespace {

TEST(PingPongTextsTest, EveryKeyShipsInEveryLanguage) {
    const std::vector<std::string> missing = testing::MissingShippedTexts(pingpong::kTextKeys);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace duo
