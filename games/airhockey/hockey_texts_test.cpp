// The game's texts are in the shipped text file, in every language.
#include "games/airhockey/hockey_texts.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "texts/language_code.hpp"
#include "texts/texts.hpp"

namespace duo {
namespace {

TEST(HockeyTextsTest, EveryKeyIsInTheShippedFileInEveryLanguage) {
    std::ifstream in(DUO_SHIPPED_TEXTS_CSV, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const Texts texts(content.str());
    for (const std::string_view key : kHockeyTextKeys)
        for (const LanguageCode language : kAllLanguageCodes) {
            const std::string text = texts.GetText(language, key);
            EXPECT_EQ(text.find("Key Not Found"), std::string::npos) << key << " in " << LanguageCodeName(language);
            EXPECT_NE(text, "NoTextFound") << key << " in " << LanguageCodeName(language);
        }
}

}  // namespace
}  // namespace duo
