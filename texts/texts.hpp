#pragma once
// Texts: the localized text table, one text per key and language, built once from the text file's content
// and never changed afterwards. GetText answers every lookup: a key the language lacks gives the key
// followed by " Key Not Found", an empty text gives "NoTextFound".
//
// The file: column 0 holds the keys, headed "Code"; every further column is one language headed by its
// LanguageCode name; every data row is one key. Building checks the file's rules (texts_problem.hpp) and
// reports each broken one with its line, as a developer log line and in problems(). What is sound is still
// used:
//   - first column not headed "Code": column 0 still holds the keys;
//   - a further column headed by no language name: left out; a language heading two columns: the later
//     column wins, as it does in the reader;
//   - a language without a column: it has no texts, so its lookups fall back to "<key> Key Not Found";
//   - no data row: the table is empty;
//   - a row with missing cells: its texts so far are kept, the missing ones are absent; a row with more
//     cells than the header (most often an unquoted comma): the extra cells are ignored, as the reader does;
//   - a key given twice: the first row keeps it, the later row is left out;
//   - a key or translation that reads as a number: used as that number's text ("5", "1.5").
// The language columns are taken from the header rather than from the first data row, so one short row
// cannot hide a language from the whole table. A UTF-8 byte-order mark before the header is dropped:
// editors add it, and it is not part of the text.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "texts/language_code.hpp"
#include "texts/texts_problem.hpp"

namespace duo {

class Texts {
public:
    // An empty table, for when there is no file: every lookup falls back.
    Texts() = default;
    explicit Texts(std::string_view csvFile);

    std::string GetText(LanguageCode language, std::string_view textCode) const;

    // The default language for this device, from the language name the platform reports.
    static LanguageCode GetSystemLanguage();
    // The rule behind it: the first of Spanish, French, Portuguese, Italian that the English name contains,
    // else EN. Russian, German and Indonesian are never picked for the player; the settings offer them.
    static LanguageCode LanguageForDeviceName(std::string_view englishName);

    // The broken rules found while building, in file order; empty for a sound file.
    const std::vector<TextsProblem>& problems() const { return problems_; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using TextsByKey = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    void Report(TextsRule rule, int line, std::string detail);

    std::map<LanguageCode, TextsByKey> texts_;
    std::vector<TextsProblem> problems_;
};

}  // namespace duo
