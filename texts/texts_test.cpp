/*
 * Checks how Texts parses its comma-separated table, answers lookups and picks a language from a
 * device name. The table kRuleCases drives the last test: a case feeds in one faulty file and
 * states the one problem expected, its line, and the lookups that must still work. Most inputs are
 * built from the shared header and the "hi" row, so a case differs from a good file just where its
 * rule is broken.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/testing/test_rig.hpp"
#include "texts/csv_reader.hpp"
#include "texts/testing/regex_csv_reader.hpp"
#include "texts/testing/rows_as_text.hpp"
#include "texts/texts.hpp"

namespace duo {
namespace {

using L = LanguageCode;
using testing::RegexCSVReader;
using testing::RowsAsText;

const std::string kHeader = "Code,EN,ES,FR,PT,RU,DE,IT,ID";
const std::string kHello = "hi,Hello,Hola,Salut,Oi,Привет,Hallo,Ciao,Halo";

// The empty ES cell of "bye" is not a reported problem. The lookup answers it with a text of its
// own, different from the one for an unknown key, which repeats the key.
TEST(TextsTest, LookupFallsBackForAMissingKeyAndAnEmptyText) {
    const Texts texts(kHeader + "\n" + kHello + "\nbye,Bye,,Salut,Tchau,Пока,Tschüss,Ciao,Dah\n");
    EXPECT_TRUE(texts.problems().empty());
    EXPECT_EQ(texts.GetText(L::RU, "hi"), "Привет");
    EXPECT_EQ(texts.GetText(L::EN, "nope"), "nope Key Not Found");
    EXPECT_EQ(texts.GetText(L::ES, "bye"), "NoTextFound");
    EXPECT_EQ(Texts().GetText(L::DE, "hi"), "hi Key Not Found");  // no file at all
}

// The three bytes stand before the header, so unless they are dropped the first cell would not
// equal "Code" and a problem would be reported.
TEST(TextsTest, IgnoresAByteOrderMark) {
    const Texts texts("\xEF\xBB\xBF" + kHeader + "\n" + kHello);
    EXPECT_TRUE(texts.problems().empty());
    EXPECT_EQ(texts.GetText(L::EN, "hi"), "Hello");
}

// German, Russian and Indonesian have columns in the table, yet as device languages they give
// English, as does an empty name.
TEST(TextsTest, DeviceLanguageNameGivesTheDefaultLanguage) {
    const std::pair<const char*, LanguageCode> cases[] = {
        {"English", L::EN}, {"Spanish", L::ES}, {"French", L::FR}, {"Portuguese", L::PT}, {"Italian", L::IT},
        {"Brazilian Portuguese", L::PT}, {"German", L::EN}, {"Russian", L::EN}, {"Indonesian", L::EN}, {"", L::EN}};
    for (const auto& [name, code] : cases) EXPECT_EQ(Texts::LanguageForDeviceName(name), code) << name;
}

TEST(TextsTest, SystemLanguageComesFromThePlatform) {
    engine::testing::TestRigOptions options;
    options.deviceLanguage = "German";
    engine::testing::TestRig rig(options);
    EXPECT_EQ(Texts::GetSystemLanguage(), L::EN);
    // The name changes after the rig is built, so the second check fails if the language is
    // remembered from the first call.
    rig.app().deviceLanguage = "Italian";
    EXPECT_EQ(Texts::GetSystemLanguage(), L::IT);
}

struct Lookup {
    LanguageCode language;
    const char* key;
    const char* text;
};

// The file must break exactly one rule, because the test expects a single problem. The line counts
// from 1, and stillUsed lists lookups whose answers must survive the fault or show what was
// dropped.
struct RuleCase {
    const char* name;
    std::string file;
    TextsRule rule;
    int line;
    std::vector<Lookup> stillUsed;
};

// The texts of kHello without a key, so that in the "42" row the key alone is at fault.
const std::string kEightTexts = "Hello,Hola,Salut,Oi,Привет,Hallo,Ciao,Halo";

const RuleCase kRuleCases[] = {
    {"first column not headed Code", "Key,EN,ES,FR,PT,RU,DE,IT,ID\n" + kHello, TextsRule::FirstColumnIsCode, 1,
     {{L::EN, "hi", "Hello"}}},
    {"a column headed by no language", kHeader + ",XX\n" + kHello + ",extra", TextsRule::HeaderIsLanguage, 1,
     {{L::DE, "hi", "Hallo"}}},
    {"a language heading two columns", kHeader + ",EN\n" + kHello + ",Hey", TextsRule::HeaderIsLanguage, 1,
     {{L::EN, "hi", "Hey"}, {L::ES, "hi", "Hola"}}},
    {"a language without a column", "Code,EN,ES,FR,PT,RU,DE,IT\nhi,Hello,Hola,Salut,Oi,Привет,Hallo,Ciao",
     TextsRule::AllLanguagesPresent, 1, {{L::ID, "hi", "hi Key Not Found"}, {L::IT, "hi", "Ciao"}}},
    {"no data row", kHeader + "\n", TextsRule::HasDataRow, 1, {{L::EN, "hi", "hi Key Not Found"}}},
    {"a row with missing cells", kHeader + "\n" + kHello + "\nbye,Bye,Adiós", TextsRule::RowHasEveryColumn, 3,
     {{L::ES, "bye", "Adiós"}, {L::FR, "bye", "bye Key Not Found"}, {L::EN, "hi", "Hello"}}},
    {"a row with an unquoted comma", kHeader + "\nhi,Hello, you,Hola,Salut,Oi,Привет,Hallo,Ciao,Halo",
     TextsRule::RowHasEveryColumn, 2, {{L::EN, "hi", "Hello"}}},
    {"a key given twice", kHeader + "\n" + kHello + "\n\nhi,Hey,¡Ey!,Coucou,Opa,Эй,He,Ehi,Hai",
     TextsRule::UniqueKeys, 4, {{L::EN, "hi", "Hello"}}},
    {"a key that reads as a number", kHeader + "\n" + kHello + "\n42," + kEightTexts, TextsRule::CellsAreText, 3,
     {{L::EN, "42", "Hello"}}},
    {"a translation that reads as a number", kHeader + "\nhi,1.5,Hola,Salut,Oi,Привет,Hallo,Ciao,Halo",
     TextsRule::CellsAreText, 2, {{L::EN, "hi", "1.5"}, {L::ES, "hi", "Hola"}}},
};

TEST(TextsTest, ReportsEachBrokenRuleWithItsLineAndKeepsWhatIsSound) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearRecent();
        const Texts texts(c.file);
        // This has to be an ASSERT, because the next lines index the first problem. A failure here
        // also ends the loop, leaving later cases unrun.
        ASSERT_EQ(texts.problems().size(), 1u);
        EXPECT_EQ(texts.problems()[0].rule, c.rule);
        EXPECT_EQ(texts.problems()[0].line, c.line);
        EXPECT_TRUE(engine::Log::Contains("line " + std::to_string(c.line) + ": " + std::string(Describe(c.rule))));
        for (const Lookup& lookup : c.stillUsed)
            EXPECT_EQ(texts.GetText(lookup.language, lookup.key), lookup.text)
                << LanguageCodeName(lookup.language) << " " << lookup.key;
        // The two readers must agree on malformed tables as well, such as rows with too few or too
        // many cells.
        EXPECT_EQ(RowsAsText(CSVReader::Read(c.file)), RowsAsText(RegexCSVReader::Read(c.file)));
    }
}

}  // namespace
}  // namespace duo
