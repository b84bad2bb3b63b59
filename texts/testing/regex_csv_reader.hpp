#pragma once
// RegexCSVReader: CSVReader done literally with std::regex over its LINE_SPLIT_RE and SPLIT_RE, a regular
// expression split keeping the empty pieces at both ends. It is the reference the scanner is held against
// in the tests and measured against in the benchmark, never used by the game: libstdc++ recurses once per
// character on SPLIT_RE's look-ahead, so long lines overflow the stack.
#include <string>
#include <string_view>
#include <vector>

#include "texts/csv_row.hpp"

namespace duo::testing {

class RegexCSVReader {
public:
    static std::vector<CSVRow> Read(std::string_view data);
    static std::vector<std::string> SplitLines(std::string_view data);
    static std::vector<std::string> SplitCells(std::string_view line);
};

}  // namespace duo::testing
