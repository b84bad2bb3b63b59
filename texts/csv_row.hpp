#pragma once
// One data row of a CSV file as CSVReader gives it: the typed value of each column, in header order, plus
// where the row came from, so a checker can name the line and see a row that was short or long.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace duo {

// A cell reads as a 32-bit integer, else as a 32-bit real, else it stays text.
using CSVValue = std::variant<std::int32_t, float, std::string>;

struct CSVRow {
    // One entry per distinct column name, at the position of that name's first header cell.
    std::vector<std::pair<std::string, CSVValue>> values;
    int line = 0;                // the reader's line number, counted from 1 (the header is line 1)
    std::size_t cellCount = 0;   // cells the line split into, the ones beyond the header included

    const CSVValue* Find(std::string_view column) const {
        const auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == column; });
        return it == values.end() ? nullptr : &it->second;
    }
    CSVValue* Find(std::string_view column) {
        return const_cast<CSVValue*>(std::as_const(*this).Find(column));
    }
};

// The header as it stands in the file (untrimmed, duplicates kept) and the data rows.
struct CSVTable {
    std::vector<std::string> header;
    std::vector<CSVRow> rows;
};

}  // namespace duo
