/*
 * Streams the rows in order into one string, choosing the mark before each value by the type it
 * holds.
 */
#include "texts/testing/rows_as_text.hpp"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace duo::testing {

std::string RowsAsText(const std::vector<CSVRow>& rows) {
    std::ostringstream out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CSVRow& row = rows[i];
        out << (i ? " | " : "") << row.line << '[' << row.cellCount << ']';
        for (const auto& [name, value] : row.values) {
            // std::quoted escapes inner quotes and backslashes, so a name cannot be mistaken for
            // the notation around it.
            out << ' ' << std::quoted(name) << '=';
            if (const auto* text = std::get_if<std::string>(&value)) {
                out << std::quoted(*text);
            } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
                out << '#' << *integer;
            } else {
                char buffer[32];
                // Without a precision, to_chars writes the fewest digits that read back as the
                // same float.
                const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value)).ptr;
                out << '~' << std::string_view(buffer, end);
            }
        }
    }
    return out.str();
}

}  // namespace duo::testing
