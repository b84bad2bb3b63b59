// The text file as it ships: every rule kept, every key the game shows present in every language.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "texts/required_keys.hpp"
#include "texts/texts.hpp"

namespace duo {
namespace {

const Texts& ShippedTexts() {
    static const Texts texts = [] {
        std::ifstream in(DUO_SHIPPED_TEXTS_CSV, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return Texts(content.str());
    }();
    return texts;
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ',')
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    return pieces;
}

TEST(ShippedTextsTest, KeepsEveryRule) {
    for (const TextsProblem& problem : ShippedTexts().problems())
        ADD_FAILURE() << "line " << problem.line << ": " << Describe(problem.rule) << " (" << problem.detail << ")";
}

TEST(ShippedTextsTest, HoldsEveryRequiredKeyInEveryLanguage) {
    for (LanguageCode language : kAllLanguageCodes)
        for (std::string_view key : kRequiredTextKeys) {
            const std::string text = ShippedTexts().GetText(language, key);
            EXPECT_FALSE(text.ends_with(" Key Not Found") || text == "NoTextFound")
                << LanguageCodeName(language) << " " << key << ": " << text;
        }
}

TEST(ShippedTextsTest, DuelDecoysLookLikeButAreNeverTheSignalWord) {
    for (LanguageCode language : kAllLanguageCodes) {
        SCOPED_TRACE(LanguageCodeName(language));
        const std::string signal = ShippedTexts().GetText(language, "disparo");
        const std::vector<std::string> decoys = SplitAtCommas(ShippedTexts().GetText(language, "parecido_disparo"));
        EXPECT_GE(decoys.size(), 15u);
        EXPECT_LE(decoys.size(), 25u);
        EXPECT_EQ(std::set<std::string>(decoys.begin(), decoys.end()).size(), decoys.size()) << "a decoy repeats";
        for (const std::string& decoy : decoys) {
            EXPECT_FALSE(decoy.empty() || decoy.front() == ' ' || decoy.back() == ' ') << "'" << decoy << "'";
            EXPECT_NE(decoy, signal);
        }
        EXPECT_NE(ShippedTexts().GetText(language, "tuto_duel_1").find(signal), std::string::npos)
            << "the Duel lesson names the signal word";
    }
}

}  // namespace
}  // namespace duo
