#pragma once
// GDPR: the privacy consent window. Shown once per installation, only on devices set to a country of the
// list, until the player accepts; a device outside the list stores its answer at once and never sees it.
// The showing and the acceptance go to analytics (queued while the service is not ready yet). The window
// lives on an object that survives scene loads, so it stays up when the splash moves on to the menu.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/state_dump.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace duo {

class GDPR : public engine::Component, public engine::StateDumpSection {
public:
    static inline const std::string kShownKey = "GDPR_SHOWN";
    // The settings key of the privacy page's address, and its default.
    static inline const std::string kPrivacyAddressKey = "privacy_policy_url";
    static inline const std::string kDefaultPrivacyAddress = "https://duo-arcade.example/privacy";

    engine::Ref<engine::Image> blackCurtain;
    engine::Ref<engine::GameObject> GDPRWindow;
    engine::Ref<engine::Text> acceptButtonText;
    engine::Ref<engine::Text> GDPRText;
    std::string localeCountry;

    bool IsUserInEurope();
    static std::optional<std::string> GetLocaleCode();
    bool isEu(const std::string& i) const { return i == localeCountry; }
    void EnableGDPRWindow(bool enable);
    void SetGDPRTexts();
    void AcceptGDPR();
    void OpenPrivacyPolicy();
    // The consent window is up, waiting for its answer (Escape does nothing meanwhile).
    static bool WindowOpen();

    // The message and the caption of a language ("EN" for every language without its own).
    static std::string Message(const std::string& language);
    static std::string AcceptCaption(const std::string& language);

    std::string DumpSectionName() const override { return "consent"; }
    nlohmann::json DumpSection() const override;

protected:
    void Awake() override;
};

}  // namespace duo
