/*
 * Builds the text table from CSV content and answers lookups in it. The constructor reads the
 * rows, works out the language columns from the header, then files each row's texts by language
 * and key. Broken rules go through Report, which both logs and stores them, and building carries
 * on. GetText only reads the result and turns an absent or empty text into a visible fallback.
 */
#include "texts/texts.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/app_services.hpp"
#include "texts/csv_reader.hpp"

namespace duo {
namespace {

constexpr std::string_view kKeyColumn = "Code";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsText(const CSVValue& value) { return std::holds_alternative<std::string>(value); }

std::string AsText(const CSVValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value)).ptr;
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
}

std::string Quoted(std::string_view text) {
    std::string quoted;  // built by appends: GCC 12 warns falsely (-Wrestrict) on "'" + std::string at -O3
    quoted.reserve(text.size() + 2);
    quoted.append("'").append(text).append("'");
    return quoted;
}

// ShippedTextsTest recognises a missing text by this ending, so the two must change together.
std::string KeyNotFound(std::string_view textCode) { return std::string(textCode) + " Key Not Found"; }

}  // namespace

Texts::Texts(std::string_view csvFile) {
    // The mark has to go before the header is split, or it would become part of the first column's
    // name and the comparison with kKeyColumn would fail.
    if (csvFile.starts_with(kByteOrderMark)) csvFile.remove_prefix(kByteOrderMark.size());
    const CSVTable table = CSVReader::ReadTable(csvFile);
    const std::vector<std::string>& header = table.header;

    if (header.front() != kKeyColumn)
        Report(TextsRule::FirstColumnIsCode, 1, "found " + Quoted(header.front()) + "; column 1 is still read as the keys");

    // The names are views into table.header, so the header must stay unchanged while columns is in
    // use.
    std::vector<std::pair<LanguageCode, std::string_view>> columns;  // each language and its column's name
    for (std::size_t j = 1; j < header.size(); ++j) {
        const std::string where = "column " + std::to_string(j + 1) + " is headed " + Quoted(header[j]);
        const auto code = LanguageCodeFromName(header[j]);
        if (!code) {
            Report(TextsRule::HeaderIsLanguage, 1, where + ", no language name; it is left out");
            continue;
        }
        // One entry per language is enough: the reader stores both columns under the same name,
        // the later value over the earlier, so row.Find already gives the later one.
        if (std::any_of(columns.begin(), columns.end(), [&](const auto& c) { return c.first == *code; })) {
            Report(TextsRule::HeaderIsLanguage, 1, where + " again; the later column is used");
            continue;
        }
        columns.emplace_back(*code, header[j]);
        texts_[*code];  // a language with a column but no rows still has its (empty) map
    }

    // Relies on the maps made above: a language is missing exactly when no column created its map.
    std::string missing;
    for (LanguageCode code : kAllLanguageCodes)
        if (!texts_.contains(code)) missing += (missing.empty() ? "" : ", ") + std::string(LanguageCodeName(code));
    if (!missing.empty())
        Report(TextsRule::AllLanguagesPresent, 1, "no column for " + missing + "; their lookups fall back");
    if (table.rows.empty()) Report(TextsRule::HasDataRow, 1, "no data row; the table is empty");

    // Remembers the line that first gave each key, so a repeat can name it; its size is also the
    // key count logged at the end.
    std::unordered_map<std::string, int, KeyHash, std::equal_to<>> keyLines;
    for (const CSVRow& row : table.rows) {
        if (row.cellCount != header.size())
            Report(TextsRule::RowHasEveryColumn, row.line,
                   std::to_string(row.cellCount) + " cells for " + std::to_string(header.size()) + " columns; " +
                       (row.cellCount < header.size() ? "the missing texts are absent" : "the extra cells are ignored"));
        // The key column's value always comes first: its name's first header cell is column 0.
        const CSVValue& keyValue = row.values.front().second;
        const std::string key = AsText(keyValue);
        if (!IsText(keyValue)) Report(TextsRule::CellsAreText, row.line, "the key " + Quoted(key) + " reads as a number");
        // try_emplace leaves an existing entry alone, so first still points at the earlier line.
        // Keys are compared after AsText, so 5 and 05 both become "5" and count as the same key.
        const auto [first, isNew] = keyLines.try_emplace(key, row.line);
        if (!isNew) {
            Report(TextsRule::UniqueKeys, row.line,
                   Quoted(key) + " is already the key of line " + std::to_string(first->second) + "; this row is left out");
            continue;
        }
        for (const auto& [code, column] : columns) {
            const CSVValue* value = row.Find(column);
            if (!value) continue;  // a short row, reported above
            if (!IsText(*value))
                Report(TextsRule::CellsAreText, row.line,
                       "the " + std::string(column) + " text of " + Quoted(key) + " reads as a number");
            // Repeated keys were skipped above and each language has one entry in columns, so
            // emplace never meets an existing text.
            texts_[code].emplace(key, AsText(*value));
        }
    }
    engine::Log::Info("Text table: ", keyLines.size(), " keys in ", columns.size(), " languages, ", problems_.size(),
                      " problems");
}

std::string Texts::GetText(LanguageCode language, std::string_view textCode) const {
    const auto texts = texts_.find(language);
    if (texts == texts_.end()) return KeyNotFound(textCode);
    const auto entry = texts->second.find(textCode);
    if (entry == texts->second.end()) return KeyNotFound(textCode);
    // An entry that is present but empty comes from a cell with nothing in it; a cell missing from
    // a short row has no entry and was answered above.
    return entry->second.empty() ? "NoTextFound" : entry->second;
}

LanguageCode Texts::GetSystemLanguage() { return LanguageForDeviceName(engine::Application::systemLanguage()); }

// The name may stand anywhere in the text, in this exact case: "Spanish (Mexico)" gives ES, while
// "spanish" falls through to EN.
LanguageCode Texts::LanguageForDeviceName(std::string_view englishName) {
    constexpr std::pair<std::string_view, LanguageCode> rules[] = {
        {"Spanish", LanguageCode::ES}, {"French", LanguageCode::FR},
        {"Portuguese", LanguageCode::PT}, {"Italian", LanguageCode::IT}};
    for (const auto& [name, code] : rules)
        if (englishName.find(name) != std::string_view::npos) return code;
    return LanguageCode::EN;
}

void Texts::Report(TextsRule rule, int line, std::string detail) {
    // Logging comes before the move below, which would leave detail with unspecified content.
    engine::Log::Warn("Text table, line ", line, ": ", Describe(rule), " (", detail, ")");
    problems_.push_back({rule, line, std::move(detail)});
}

}  // namespace duo
