/*
 * Connects the application services to SDL. The constructor reads the preferred locale, passes it
 * through the language and country helpers and stores the results, so later questions are answered
 * from fields. Addresses must pass IsOpenableAddress before SDL sees them. Quitting both sets a
 * flag and posts an event, one for code that polls and one for the event loop.
 */
#include "engine/platform/sdl_app_services.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// The views point at string literals, which lets the whole table be a compile-time constant.
struct NamedLanguage {
    std::string_view code;
    std::string_view name;
};

// The eight languages of the text table first, then common ones so the log and the analytics name them.
// "in" is the old code for Indonesian that Android still reports.
constexpr std::array kLanguages{
    NamedLanguage{"en", "English"},    NamedLanguage{"es", "Spanish"},    NamedLanguage{"fr", "French"},
    NamedLanguage{"pt", "Portuguese"}, NamedLanguage{"ru", "Russian"},    NamedLanguage{"de", "German"},
    NamedLanguage{"it", "Italian"},    NamedLanguage{"id", "Indonesian"}, NamedLanguage{"in", "Indonesian"},
    NamedLanguage{"ja", "Japanese"},   NamedLanguage{"zh", "Chinese"},    NamedLanguage{"ko", "Korean"},
    NamedLanguage{"nl", "Dutch"},      NamedLanguage{"pl", "Polish"},     NamedLanguage{"tr", "Turkish"},
    NamedLanguage{"ar", "Arabic"},     NamedLanguage{"hi", "Hindi"},      NamedLanguage{"uk", "Ukrainian"},
    NamedLanguage{"sv", "Swedish"},    NamedLanguage{"da", "Danish"},     NamedLanguage{"fi", "Finnish"},
    NamedLanguage{"nb", "Norwegian"},  NamedLanguage{"no", "Norwegian"},  NamedLanguage{"cs", "Czech"},
    NamedLanguage{"el", "Greek"},      NamedLanguage{"hu", "Hungarian"},  NamedLanguage{"ro", "Romanian"},
    NamedLanguage{"ca", "Catalan"},    NamedLanguage{"vi", "Vietnamese"}, NamedLanguage{"th", "Thai"},
    NamedLanguage{"ms", "Malay"},      NamedLanguage{"he", "Hebrew"},     NamedLanguage{"iw", "Hebrew"},
};

// Web pages, and the stores' own schemes for a game's page (Android's and iOS's).
constexpr std::array<std::string_view, 5> kOpenableSchemes{"http", "https", "market", "itms-apps", "itms-appss"};

// Works byte by byte. The parameter is an unsigned char because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

// The whole code must match once lowered: "PT" gives Portuguese, but "pt-BR" matches no entry and
// gives English, so pass the language without its region.
std::string LanguageNameFromCode(std::string_view isoCode) {
    const std::string code = Lower(isoCode);
    for (const NamedLanguage& language : kLanguages)
        if (language.code == code) return std::string(language.name);
    return "English";
}

std::optional<std::string> NormalizeCountryCode(std::string_view code) {
    // Both the length and the letters are tested: "usa" fails the first, "b1" the second.
    if (code.size() != 2 || !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); }))
        return std::nullopt;
    std::string upper(code);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

bool IsOpenableAddress(std::string_view address) {
    const std::size_t colon = address.find("://");
    if (colon == std::string_view::npos || colon + 3 == address.size()) return false;
    // Lowered so that "HTTP" matches the list. The comparison takes in everything before the
    // separator, so a leading space makes the scheme unknown.
    const std::string scheme = Lower(address.substr(0, colon));
    if (std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) == kOpenableSchemes.end()) return false;
    // Refuses spaces, control characters and DEL anywhere in the address. Read as unsigned, the
    // bytes of non-ASCII UTF-8 text are above 0x7f and pass.
    return std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

SdlAppServices::SdlAppServices(DeviceLocaleOverrides overrides) {
    std::string language = "English";
    std::optional<std::string> country;
    // SDL answers null when it has no locale to give; English and no country then stand.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            language = LanguageNameFromCode(locales[0].language);
            // The country may be null even when the language is known.
            if (locales[0].country) country = NormalizeCountryCode(locales[0].country);
        }
        // The locale's strings go with this block, so both have been copied by now.
        SDL_free(locales);
    }
    language_ = overrides.language.value_or(language);
    // An override that is not two letters gives no country at all; it does not fall back to the
    // locale's. The language override above is taken as written.
    country_ = overrides.country ? NormalizeCountryCode(*overrides.country) : country;
    Log::Info("Device language ", language_, ", country ", country_.value_or("unknown"));
}

bool SdlAppServices::OpenURL(const std::string& address) {
    if (!IsOpenableAddress(address)) {
        Log::Warn("Address not opened (only web and store addresses are): ", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("Address ", address, " not opened: ", SDL_GetError());
        return false;
    }
    return true;
}

void SdlAppServices::Quit() {
    // Set directly so that QuitRequested answers true at once, before the event is handled.
    quitRequested_ = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void SdlAppServices::RequestStoreReview() { Log::Info("Store review requested (no prompt on this platform)"); }

}  // namespace engine
