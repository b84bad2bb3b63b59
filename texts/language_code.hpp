#pragma once
// LanguageCode: the eight languages of the game. The names double as the text file's column headers and as
// the value stored under the settings key "idioma", so they are matched exactly, case and all.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace duo {

enum class LanguageCode : std::int32_t { EN = 0, ES = 1, FR = 2, PT = 3, RU = 4, DE = 5, IT = 6, ID = 7 };

inline constexpr std::array<LanguageCode, 8> kAllLanguageCodes = {
    LanguageCode::EN, LanguageCode::ES, LanguageCode::FR, LanguageCode::PT,
    LanguageCode::RU, LanguageCode::DE, LanguageCode::IT, LanguageCode::ID};

// "EN" for LanguageCode::EN; the empty text for a value outside the enumeration.
constexpr std::string_view LanguageCodeName(LanguageCode code) {
    constexpr std::array<std::string_view, 8> names = {"EN", "ES", "FR", "PT", "RU", "DE", "IT", "ID"};
    const auto index = static_cast<std::size_t>(code);
    return index < names.size() ? names[index] : std::string_view{};
}

constexpr std::optional<LanguageCode> LanguageCodeFromName(std::string_view name) {
    for (LanguageCode code : kAllLanguageCodes)
        if (LanguageCodeName(code) == name) return code;
    return std::nullopt;
}

}  // namespace duo
