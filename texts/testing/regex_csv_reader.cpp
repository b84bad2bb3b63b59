/*
 * Reads CSV text with std::regex to give a second answer beside the scanner's. Read cuts the text
 * into lines and each line into cells through the same Split, then builds the rows, leaving the
 * typing of cells to CSVReader::ParseCell.
 */
#include "texts/testing/regex_csv_reader.hpp"

#include <regex>

#include "texts/csv_reader.hpp"

namespace duo::testing {
namespace {

const std::regex& LineSeparator() {
    // Compiled on the first call and reused, since constructing a std::regex is costly.
    static const std::regex separator(std::string(CSVReader::LINE_SPLIT_RE));
    return separator;
}

const std::regex& CellSeparator() {
    static const std::regex separator(std::string(CSVReader::SPLIT_RE));
    return separator;
}

// Collects the text between matches and then the rest, so "a,,b" gives a, an empty piece and b,
// and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, const std::regex& separator) {
    std::vector<std::string> pieces;
    const char* start = text.data();
    const char* end = text.data() + text.size();
    for (std::cregex_iterator match(start, end, separator), done; match != done; ++match) {
        pieces.emplace_back(start, (*match)[0].first);
        start = (*match)[0].second;
    }
    pieces.emplace_back(start, end);
    return pieces;
}

}  // namespace

std::vector<std::string> RegexCSVReader::SplitLines(std::string_view data) { return Split(data, LineSeparator()); }

std::vector<std::string> RegexCSVReader::SplitCells(std::string_view line) { return Split(line, CellSeparator()); }

std::vector<CSVRow> RegexCSVReader::Read(std::string_view data) {
    const std::vector<std::string> lines = SplitLines(data);
    std::vector<CSVRow> rows;
    if (lines.size() <= 1) return rows;
    const std::vector<std::string> header = SplitCells(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> values = SplitCells(lines[i]);
        // Tests the cell before trimming: a first cell of just two quotes is not empty here, so
        // its row is kept.
        if (values.empty() || values[0].empty()) continue;
        CSVRow row;
        row.line = static_cast<int>(i + 1);
        row.cellCount = values.size();
        for (std::size_t j = 0; j < header.size() && j < values.size(); ++j) {
            CSVValue value = CSVReader::ParseCell(values[j]);
            // Overwriting in place keeps the position of the name's first header cell.
            if (CSVValue* earlier = row.Find(header[j]))
                *earlier = std::move(value);
            else
                row.values.emplace_back(header[j], std::move(value));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace duo::testing
