/*
 * Tests the address filter and the choice of device language and country. The filter is a plain
 * function and needs no setup. The locale is read in the service's constructor, so that test
 * changes the process's environment and builds a new service for each case, with guards to restore
 * the variables.
 */
#include "engine/platform/sdl_app_services.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// Puts an environment variable back as it was.
class EnvironmentGuard {
public:
    // The value is copied because a later setenv may invalidate the pointer getenv returned. An
    // empty `saved_` means the variable was not set, which differs from being set to "".
    explicit EnvironmentGuard(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentGuard() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SdlAppServicesTest, OnlyWebAndStoreAddressesOpen) {
    for (const char* address : {"https://example.org/privacy", "HTTP://example.org", "market://details?id=org.x",
                                "itms-apps://apps.example/app/id1"})
        EXPECT_TRUE(IsOpenableAddress(address)) << address;
    // The refused addresses cover an unlisted scheme, a missing "://", nothing after it, a space
    // or newline inside, and a leading space.
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "https://", "example.org", "https://example.org/a b",
          "https://example.org/\n--flag", "ftp://example.org", " https://example.org"})
        EXPECT_FALSE(IsOpenableAddress(address)) << address;
}

TEST(SdlAppServicesTest, LanguageAndCountryComeFromTheLocaleUnlessOverridden) {
    struct Case {
        const char* lang;
        DeviceLocaleOverrides overrides;
        std::string language;
        std::optional<std::string> country;
    };
    // The last case gives its country as "mx" and expects "MX", so overrides are held to the same
    // normalizing as the locale.
    const std::vector<Case> cases{
        {"pt_BR.UTF-8", {}, "Portuguese", "BR"},
        {"id_ID.UTF-8", {}, "Indonesian", "ID"},
        {"de", {}, "German", std::nullopt},
        {"C", {}, "English", std::nullopt},
        {"tlh_XX.UTF-8", {}, "English", "XX"},  // an unknown language falls back; the country stays
        {"pt_BR.UTF-8", {"Spanish", "mx"}, "Spanish", "MX"},
    };
    // SDL reads the locale from LANG, then LANGUAGE.
    const EnvironmentGuard lang("LANG"), language("LANGUAGE");
    ::unsetenv("LANGUAGE");
    for (const Case& c : cases) {
        ::setenv("LANG", c.lang, 1);
        // Must come after setenv, since the locale is read during construction.
        const SdlAppServices services(c.overrides);
        EXPECT_EQ(services.DeviceLanguage(), c.language) << c.lang;
        EXPECT_EQ(services.DeviceCountry(), c.country) << c.lang;
    }
}

}  // namespace
}  // namespace engine
