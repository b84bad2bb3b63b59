/*
 * Tests that hold the hand-written CSV scanner to its described behaviour. Two tables of fixed
 * cases pin down whole files and single cells, a line of over a megabyte checks that length does
 * no harm, and random short inputs compare the scanner with the std::regex reference step by step.
 * Rows are compared as the text RowsAsText gives, so a mismatch prints in readable form.
 */
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "texts/csv_reader.hpp"
#include "texts/testing/regex_csv_reader.hpp"
#include "texts/testing/rows_as_text.hpp"

namespace duo {
namespace {

using testing::RegexCSVReader;
using testing::RowsAsText;

// Copies the views into owned strings, because the equality assertions compare against the
// reference's vector of std::string.
std::vector<std::string> AsStrings(const std::vector<std::string_view>& pieces) { return {pieces.begin(), pieces.end()}; }

struct RowsCase {
    const char* name;
    std::string_view file;
    std::string_view rows;  // RowsAsText of the expected rows
};

constexpr RowsCase kRowsCases[] = {
    {"an empty file", "", ""},
    {"a header only", "Code,EN,ES", ""},
    {"a header and a line break", "Code,EN\n", ""},
    {"blank lines are skipped", "Code,EN\n\nk,v\n\n", R"(3[2] "Code"="k" "EN"="v")"},
    {"an empty first cell skips the line", "Code,EN\n,orphan text\nk,v", R"(3[2] "Code"="k" "EN"="v")"},
    {"the four line breaks", "Code\r\na\n\rb\nc\rd",
     R"(2[1] "Code"="a" | 3[1] "Code"="b" | 4[1] "Code"="c" | 5[1] "Code"="d")"},
    {"\\n\\r\\n is two breaks", "Code\n\r\na", R"(3[1] "Code"="a")"},
    {"\\r\\r is two breaks", "Code\r\ra", R"(3[1] "Code"="a")"},
    {"a short row keeps its cells", "Code,EN,ES\nk,v", R"(2[2] "Code"="k" "EN"="v")"},
    {"cells beyond the header are dropped", "Code,EN\nk,v,extra", R"(2[3] "Code"="k" "EN"="v")"},
    {"a later header cell of the same name overwrites", "Code,EN,ES,EN\nk,first,es,second",
     R"(2[4] "Code"="k" "EN"="second" "ES"="es")"},
    {"header cells are not trimmed", "\"Code\", EN\nk,v", R"(2[2] "\"Code\""="k" " EN"="v")"},
    {"a quoted comma does not split", "Code,EN\nk,\"Hello, world\"", R"(2[2] "Code"="k" "EN"="Hello, world")"},
    {"a quoted stretch inside a cell keeps its quotes", "Code,EN\nk,say \"a,b\" now",
     R"(2[2] "Code"="k" "EN"="say \"a,b\" now")"},
    // A comma splits when an even number of quotes follows it, so an unpaired quote moves the split.
    {"an unpaired quote moves the split", "Code,EN\nk,a\"b,c", R"(2[2] "Code"="k,a\"b" "EN"="c")"},
};

TEST(CSVReaderTest, ReadsRowsAsDescribed) {
    for (const RowsCase& c : kRowsCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowsAsText(CSVReader::Read(c.file)), c.rows);
        // The reference types its cells with CSVReader::ParseCell too, so this comparison covers
        // splitting and row building only; typing is pinned by kCellCases.
        EXPECT_EQ(RowsAsText(CSVReader::Read(c.file)), RowsAsText(RegexCSVReader::Read(c.file)));
    }
}

struct CellCase {
    std::string_view cell;  // as split from its line
    CSVValue value;
};

// The type counts as much as the content: variants holding different alternatives compare unequal,
// so 42 read as a real would fail. 2147483647 is the last value kept as an integer; one more is 2
// to the power 31, which a float holds exactly.
const CellCase kCellCases[] = {
    {"\"Hello, world\"", "Hello, world"},
    {"\"\"\"Hi\"\"\"", "Hi"},                               // every quote at both ends goes, not one pair
    {"\"say \"\"hi\"\" now\"", "say \"\"hi\"\" now"},       // inner quotes stay
    {"a\\b\\", "ab"},                                        // backslashes go, wherever they are
    {"\\\"x\\\"", "\"x"},                                   // a backslash shields a quote from the trim, then goes
    {"", ""},
    {"\"\"", ""},
    {"42", std::int32_t{42}},
    {"-7", std::int32_t{-7}},
    {"+3", std::int32_t{3}},
    {" 12 ", std::int32_t{12}},
    {"\"12\"", std::int32_t{12}},                            // trimmed before typing
    {"1\\2", std::int32_t{12}},                              // backslashes removed before typing
    {"2147483647", std::numeric_limits<std::int32_t>::max()},
    {"2147483648", 2147483648.0f},                           // beyond 32 bits: a real
    {"1.5", 1.5f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"-1e3", -1000.0f},
    {"1e39", "1e39"},                                        // beyond a float: text
    {"NaN", "NaN"},
    {"inf", "inf"},
    {"0x1A", "0x1A"},
    {"\"1,000\"", "1,000"},
    {"+-5", "+-5"},
    {"-", "-"},
    {".", "."},
    {"1e", "1e"},
    {"1 2", "1 2"},
};

TEST(CSVReaderTest, TrimsAndTypesCells) {
    for (const CellCase& c : kCellCases) EXPECT_EQ(CSVReader::ParseCell(c.cell), c.value) << "cell: " << c.cell;
}

TEST(CSVReaderTest, ReadsAOneMegabyteLine) {
    std::string sentence;
    while (sentence.size() < (1u << 20)) sentence += "word, ";
    // 1u << 20 is 1,048,576 commas, so the last row splits into 1,048,577 cells, of which the
    // three-column header keeps three.
    std::string commas(1u << 20, ',');
    const std::string file = "Code,EN,ES\nk,\"" + sentence + "\",end\n" + "c" + commas + "\n";

    const std::vector<CSVRow> rows = CSVReader::Read(file);

    // Stops the test on a wrong count, since the checks below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cellCount, 3u);
    // The commas of the sentence stand inside quotes and so stay in one cell; its final space
    // survives because the trim takes quotes only.
    EXPECT_EQ(*rows[0].Find("EN"), CSVValue(sentence));
    EXPECT_EQ(*rows[0].Find("ES"), CSVValue("end"));
    EXPECT_EQ(rows[1].cellCount, commas.size() + 1);
    EXPECT_EQ(*rows[1].Find("Code"), CSVValue("c"));
}

std::string Visible(std::string_view text) {
    std::string out;
    // std::string(1, c) gives the whole conditional the type std::string, which both escape
    // literals convert to.
    for (char c : text) out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return out;
}

TEST(CSVReaderTest, ScannerSplitsAsTheRegularExpressionsOnRandomInput) {
    // Short inputs only: the reference overflows the stack on long lines.
    constexpr std::string_view kPieces[] = {",", ",", ",", "\"", "\"", "\"", "\\", "a", "b", "Z", "e", "0", "7",
                                            "9", ".", "-", "\r\n", "\n\r", "\n", "\r", " "};
    // The fixed seed starts the engine in the same state on every run, so a failure can be
    // repeated with the same standard library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    for (int round = 0; round < 5000; ++round) {
        std::string file;
        // The length counts pieces, not characters, and neighbours can combine: "\r" followed by
        // "\n" makes a single line break. Comma and quote are listed three times each among the 21
        // pieces, so quoted commas turn up often.
        for (int n = length(random); n > 0; --n) file += kPieces[piece(random)];
        const std::vector<std::string> lines = RegexCSVReader::SplitLines(file);
        // Lines are compared first and a difference ends the test, so the cell comparison below
        // works on lines both sides agree on.
        ASSERT_EQ(AsStrings(CSVReader::SplitLines(file)), lines) << Visible(file);
        for (const std::string& line : lines)
            ASSERT_EQ(AsStrings(CSVReader::SplitCells(line)), RegexCSVReader::SplitCells(line)) << Visible(line);
        ASSERT_EQ(RowsAsText(CSVReader::Read(file)), RowsAsText(RegexCSVReader::Read(file))) << Visible(file);
    }
}

}  // namespace
}  // namespace duo
