// Every built game's keys (title, lesson and the texts it shows) ship in every language.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "games/built_games.hpp"
#include "tests/shipped_texts.hpp"

namespace duo {
namespace {

class ShippedGameTextsTest : public ::testing::TestWithParam<const GameRecord*> {};

TEST_P(ShippedGameTextsTest, EveryKeyOfTheGameShipsInEveryLanguage) {
    const GameRecord& game = *GetParam();
    std::vector<std::string_view> keys(game.textos.begin(), game.textos.end());
    keys.push_back(game.titulo);
    if (!game.leccion.empty()) keys.push_back(game.leccion);
    const std::vector<std::string> missing = testing::MissingShippedTexts(keys);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

INSTANTIATE_TEST_SUITE_P(Games, ShippedGameTextsTest, ::testing::ValuesIn(BuiltGames()),
                         [](const auto& game) { return JuegoName(game.param->juego); });

}  // namespace
}  // namespace duo
