#pragma once
// A rule of the text file that a table found broken, and where.
#include <string>
#include <string_view>

namespace duo {

enum class TextsRule {
    FirstColumnIsCode,     // the first header cell is "Code"
    HeaderIsLanguage,      // every further header cell is a LanguageCode name, each at most once
    AllLanguagesPresent,   // all eight languages have a column
    HasDataRow,            // at least one data row
    RowHasEveryColumn,     // every data row has exactly the header's cells
    UniqueKeys,            // no key is given twice
    CellsAreText,          // keys and translations never read as numbers
};

constexpr std::string_view Describe(TextsRule rule) {
    switch (rule) {
        case TextsRule::FirstColumnIsCode: return "the first column must be headed Code";
        case TextsRule::HeaderIsLanguage: return "every further column must be headed by a distinct language name";
        case TextsRule::AllLanguagesPresent: return "every language must have a column";
        case TextsRule::HasDataRow: return "the file must hold at least one data row";
        case TextsRule::RowHasEveryColumn: return "every row must have one cell per header column";
        case TextsRule::UniqueKeys: return "every key must be unique";
        case TextsRule::CellsAreText: return "keys and translations must not read as numbers";
    }
    return "unknown rule";
}

struct TextsProblem {
    TextsRule rule;
    int line;            // the reader's line number, from 1; rules about the whole file name the header, line 1
    std::string detail;  // what was found and what the table did about it
};

}  // namespace duo
