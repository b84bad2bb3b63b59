// Sumo's own text keys ship in every language.
#include <gtest/gtest.h>

#include "games/sumo/sumo_text_keys.hpp"
#include "tests/shipped_texts.hpp"

namespace duo {
namespace {

TEST(SumoTextsTest, EveryKeyShipsInEveryLanguage) {
    const std::vector<std::string> missing = testing::MissingShippedTexts(sumo::kTextKeys);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace duo
