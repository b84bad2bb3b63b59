#pragma once
// SdlAppServices: the application services of a real device, through SDL. The device language and country
// come from the first of SDL's preferred locales (read once, at construction), unless overridden from the
// command line.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/app_services.hpp"

namespace engine {

struct DeviceLocaleOverrides {
    std::optional<std::string> language;  // an English name, as DeviceLanguage answers it
    std::optional<std::string> country;   // two letters
};

class SdlAppServices final : public AppServices {
public:
    explicit SdlAppServices(DeviceLocaleOverrides overrides = {});

    std::string DeviceLanguage() const override { return language_; }
    std::optional<std::string> DeviceCountry() const override { return country_; }
    // Only web and store addresses open: a game has no business starting anything else on the device.
    bool OpenURL(const std::string& address) override;
    // Pushes SDL_QUIT, so the window loop ends after its current frame.
    void Quit() override;
    bool QuitRequested() const override { return quitRequested_; }
    // Desktop systems have no review prompt; the request is only logged.
    void RequestStoreReview() override;

private:
    std::string language_;
    std::optional<std::string> country_;
    bool quitRequested_ = false;
};

// The English name of an ISO 639-1 language code ("es": "Spanish"), "English" for a code we do not know.
std::string LanguageNameFromCode(std::string_view isoCode);
// Two ASCII letters in upper case ("br": "BR"); none for anything else (a region number such as "419").
std::optional<std::string> NormalizeCountryCode(std::string_view code);
// http, https or a store scheme, followed by an address without spaces or control characters.
bool IsOpenableAddress(std::string_view address);

}  // namespace engine
