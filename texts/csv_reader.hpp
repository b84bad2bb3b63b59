#pragma once
// CSVReader: reads a comma-separated text file into typed rows.
//
// The file is split as these three constants describe:
//   LINE_SPLIT_RE  a line ends at \r\n, \n\r, \n or \r, the two-character forms taken first;
//   SPLIT_RE       a comma separates cells unless it stands inside double quotes, that is unless an odd
//                  number of quotes follows it on its line;
//   TRIM_CHARS     the characters stripped from both ends of a cell.
// A hand-written scanner does the splitting, proven equal to the regular expressions by a test: libstdc++'s
// std::regex recurses once per character on SPLIT_RE's look-ahead and overflows the stack on long lines.
//
// Reading: line 0 is the header; its cells are the column names exactly as they stand (no trimming). Every
// later line whose first cell is empty is skipped, blank lines with it (splitting always gives at least one
// cell). Of every other line, the cells up to the header's count are stored under the header cell of the
// same position (a later header cell with the same name overwrites the earlier one's value). Each cell loses
// every quote at its start and at its end (all of them, not one pair), then every backslash, and is typed:
//   integer  optional blanks, optional sign, digits, optional blanks, within 32 bits ("42", " -7 ");
//   real     the same with a decimal point and/or an exponent ("1.5", ".5", "5.", "1e3"), inside a 32-bit
//            float's range; a larger or vanishingly small magnitude stays text;
//   text     anything else. Thousands separators, hexadecimal, "inf" and "NaN" are text, so words stay words.
// A file of one line or none gives no rows.
#include <string_view>
#include <vector>

#include "texts/csv_row.hpp"

namespace duo {

class CSVReader {
public:
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    static constexpr std::string_view TRIM_CHARS = "\"";

    static std::vector<CSVRow> Read(std::string_view data);
    // The rows together with the header they were read by.
    static CSVTable ReadTable(std::string_view data);

    // The steps of reading, public so the regular-expression reference can be held against them.
    static std::vector<std::string_view> SplitLines(std::string_view data);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // Trims, removes backslashes and types one cell as split from its line.
    static CSVValue ParseCell(std::string_view cell);
};

}  // namespace duo
