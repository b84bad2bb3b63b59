// The text file as it ships: every rule kept, every key the game shows present in every language.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "texts/required_keys.hpp"
#include "texts/texts.hpp"

namespace duo {
namespace {

// Builds the table on first use and shares it between the tests. Binary mode keeps the line breaks
// as the file has them. A file that cannot be opened reads as empty text, whose broken rules then
// fail KeepsEveryRule.
const Texts& ShippedTexts() {
    static const Texts texts = [] {
        std::ifstream in(DUO_SHIPPED_TEXTS_CSV, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return Texts(content.str());
    }();
    return texts;
}

TEST(ShippedTextsTest, KeepsEveryRule) {
    for (const TextsProblem& problem : ShippedTexts().problems())
        ADD_FAILURE() << "line " << problem.line << ": " << Describe(problem.rule) << " (" << problem.detail << ")";
}

TEST(ShippedTextsTest, HoldsEveryRequiredKeyInEveryLanguage) {
    for (LanguageCode language : kAllLanguageCodes)
        for (std::string_view key : kRequiredTextKeys) {
            const std::string text = ShippedTexts().GetText(language, key);
            // These are the two fallbacks of GetText; EXPECT_FALSE carries on after a failure, so
            // one run lists every gap.
            EXPECT_FALSE(text.ends_with(" Key Not Found") || text == "NoTextFound")
                << LanguageCodeName(language) << " " << key << ": " << text;
        }
}

}  // namespace
}  // namespace duo
