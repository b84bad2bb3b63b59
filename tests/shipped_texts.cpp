/*
 * Loads the shipped table into Texts and looks up each key in each language, collecting the
 * lookups that fail.
 */
#include "tests/shipped_texts.hpp"

#include <fstream>
#include <sstream>

#include "texts/texts.hpp"

namespace duo::testing {

std::vector<std::string> MissingShippedTexts(std::span<const std::string_view> keys) {
    std::ifstream in(DUO_SHIPPED_TEXTS_CSV, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const Texts texts(content.str());
    std::vector<std::string> missing;
    for (const std::string_view key : keys)
        for (const LanguageCode language : kAllLanguageCodes) {
            const std::string text = texts.GetText(language, key);
            // Texts reports a failed lookup through the returned text itself, so these two
            // wordings must stay in step with it.
            if (text.ends_with(" Key Not Found") || text == "NoTextFound")
                missing.push_back(std::string(key) + " (" + std::string(LanguageCodeName(language)) + ")");
        }
    return missing;
}

}  // namespace duo::testing
