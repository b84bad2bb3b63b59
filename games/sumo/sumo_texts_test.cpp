// Sumo's own text keys ship in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "games/sumo/sumo_text_keys.hpp"
#include "texts/texts.hpp"

namespace duo {
namespace {

TEST(SumoTextsTest, EveryKeyShipsInEveryLanguage) {
    std::ifstream in(DUO_SHIPPED_TEXTS_CSV, std::ios::binary);
    ASSERT_TRUE(in) << DUO_SHIPPED_TEXTS_CSV;
    std::stringstream content;
    content << in.rdbuf();
    const Texts texts(content.str());
    for (LanguageCode language : kAllLanguageCodes)
        for (std::string_view key : sumo::kTextKeys) {
            const std::string text = texts.GetText(language, key);
            EXPECT_FALSE(text.ends_with(" Key Not Found") || text == "NoTextFound")
                << LanguageCodeName(language) << " " << key << ": " << text;
        }
}

}  // namespace
}  // namespace duo
