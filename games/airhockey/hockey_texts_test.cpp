// Air hockey's own text keys ship in every language.
#include <gtest/gtest.h>

#include "games/airhockey/hockey_texts.hpp"
#include "tests/shipped_texts.hpp"

namespace duo {
namespace {

TEST(HockeyTextsTest, EveryKeyShipsInEveryLanguage) {
    const std::vector<std::string> missing = testing::MissingShippedTexts(kHockeyTextKeys);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace duo
