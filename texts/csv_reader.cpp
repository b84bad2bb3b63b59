#include "texts/csv_reader.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <unordered_map>

namespace duo {
namespace {

constexpr std::string_view kBlanks = " \t\v\f";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

enum class NumberShape { None, Integer, Real };

// The shape of [sign] (digits [. [digits]] | . digits) [(e|E) [sign] digits], checked by hand so that
// from_chars never sees the forms it would take but we do not ("inf", "nan", a second sign after '+').
NumberShape ShapeOf(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intEnd = SkipDigits(s, i);
    bool real = false;
    std::size_t end = intEnd;
    if (end < s.size() && s[end] == '.') {
        real = true;
        end = SkipDigits(s, end + 1);
        if (end == intEnd + 1 && intEnd == i) return NumberShape::None;  // a lone "."
    } else if (intEnd == i) {
        return NumberShape::None;
    }
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        const std::size_t expEnd = SkipDigits(s, e);
        if (expEnd == e) return NumberShape::None;
        real = true;
        end = expEnd;
    }
    if (end != s.size()) return NumberShape::None;
    return real ? NumberShape::Real : NumberShape::Integer;
}

template <class Number, class... Format>
std::optional<Number> FromChars(std::string_view s, Format... format) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);  // from_chars takes '-' only
    Number value{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, format...);
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

CSVValue TypeCell(std::string text) {
    std::string_view number = text;
    const std::size_t first = number.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text;
    number = number.substr(first, number.find_last_not_of(kBlanks) - first + 1);
    const NumberShape shape = ShapeOf(number);
    if (shape == NumberShape::Integer)
        if (const auto n = FromChars<std::int32_t>(number)) return *n;
    if (shape != NumberShape::None)  // an integer beyond 32 bits still reads as a real
        if (const auto r = FromChars<float>(number, std::chars_format::general)) return *r;
    return text;
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view data) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(data.substr(start, i - start));
        const char partner = c == '\n' ? '\r' : '\n';
        if (i + 1 < data.size() && data[i + 1] == partner) ++i;
        start = i + 1;
    }
    lines.push_back(data.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    // A comma splits when the quotes after it are even in number: when the quotes before it have the
    // parity of all the quotes of the line.
    const bool oddTotal = std::count(line.begin(), line.end(), '"') % 2 != 0;
    bool oddBefore = false;
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            oddBefore = !oddBefore;
        } else if (line[i] == ',' && oddBefore == oddTotal) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

CSVValue CSVReader::ParseCell(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(TRIM_CHARS);
    const std::string_view trimmed =
        first == std::string_view::npos ? std::string_view{} : cell.substr(first, cell.find_last_not_of(TRIM_CHARS) - first + 1);
    std::string text;
    text.reserve(trimmed.size());
    std::copy_if(trimmed.begin(), trimmed.end(), std::back_inserter(text), [](char c) { return c != '\\'; });
    return TypeCell(std::move(text));
}

CSVTable CSVReader::ReadTable(std::string_view data) {
    const std::vector<std::string_view> lines = SplitLines(data);
    CSVTable table;
    for (std::string_view cell : SplitCells(lines.front())) table.header.emplace_back(cell);

    // Each header cell writes to the slot of its name's first cell, so a repeated name overwrites in place;
    // a row that stops early holds the slots of the names seen up to there. Worked out once, so a long
    // header costs no more than a short one per row.
    const std::size_t columns = table.header.size();
    std::vector<std::size_t> slotOf(columns);
    std::vector<std::size_t> slotsInFirst(columns + 1, 0);
    std::vector<std::string_view> slotNames;
    std::unordered_map<std::string_view, std::size_t> slotByName;
    for (std::size_t j = 0; j < columns; ++j) {
        const auto [it, isNew] = slotByName.try_emplace(table.header[j], slotNames.size());
        if (isNew) slotNames.push_back(table.header[j]);
        slotOf[j] = it->second;
        slotsInFirst[j + 1] = slotNames.size();
    }

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitCells(lines[i]);
        if (cells.front().empty()) continue;
        CSVRow row;
        row.line = static_cast<int>(i + 1);
        row.cellCount = cells.size();
        const std::size_t used = std::min(cells.size(), columns);
        row.values.resize(slotsInFirst[used]);
        for (std::size_t s = 0; s < row.values.size(); ++s) row.values[s].first = slotNames[s];
        for (std::size_t j = 0; j < used; ++j) row.values[slotOf[j]].second = ParseCell(cells[j]);
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<CSVRow> CSVReader::Read(std::string_view data) { return ReadTable(data).rows; }

}  // namespace duo
