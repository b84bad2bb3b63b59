/*
 * Decides at start-up whether the player must be asked for consent, shows the window in the game's
 * language and stores the answer. Awake reads the stored flag first and looks at the device's
 * country only when the flag is zero. EnableGDPRWindow is the one place that switches the curtain
 * and the window, and it fills in the texts before showing them. The stored flag carries the
 * decision from one run to the next, while WindowOpen and DumpSection read the window object
 * itself.
 */
#include "services/gdpr.hpp"

#include <array>

#include "engine/core/engine.hpp"

#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "services/analytics_manager.hpp"

namespace duo {
namespace {

constexpr std::array<const char*, 27> kCountries{"AT", "BE", "BG", "HR", "CY", "DK", "EE", "FI", "FR",
                                                 "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT",
                                                 "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

// The policy's name is a link (coloured blue) to the privacy page.
constexpr const char* kLink = "<link=privacy><color=#3d8bff>";
// Closes the tags in the reverse order of kLink, so a change to one constant needs the matching
// change in the other.
constexpr const char* kEnd = "</color></link>";

}  // namespace

// Each text wraps only the policy's name in the link tags, which makes just those words touchable.
// A code without a branch, such as "DE", falls through to the English text at the end.
std::string GDPR::Message(const std::string& language) {
    const std::string link = kLink, end = kEnd;
    if (language == "ES")
        return "Nos tomamos muy en serio la protección de tus datos personales y no recogemos ningún dato sensible, "
               "así que puedes jugar tranquilo.\n\nUsamos identificadores para darte soporte, analizar errores y "
               "elaborar estadísticas del juego.\n\nPara continuar, acepta nuestra " + link + "política de uso de datos" + end + ".";
    if (language == "FR")
        return "Nous prenons très au sérieux la protection de vos données personnelles et ne collectons aucune donnée "
               "sensible : vous pouvez jouer en toute tranquillité.\n\nNous utilisons des identifiants pour vous "
               "assister, analyser les erreurs et établir des statistiques de jeu.\n\nPour continuer, veuillez accepter "
               "notre " + link + "politique d'utilisation des données" + end + ".";
    if (language == "PT")
        return "Levamos muito a sério a proteção dos seus dados pessoais e não coletamos nenhum dado sensível, então "
               "você pode jogar tranquilo.\n\nUsamos identificadores para oferecer suporte, analisar erros e gerar "
               "estatísticas do jogo.\n\nPara continuar, aceite a nossa " + link + "política de uso de dados" + end + ".";
    if (language == "IT")
        return "Prendiamo molto sul serio la protezione dei tuoi dati personali e non raccogliamo dati sensibili, "
               "quindi puoi giocare tranquillo.\n\nUsiamo identificativi per offrirti assistenza, analizzare gli "
               "errori e produrre statistiche di gioco.\n\nPer continuare, accetta la nostra " + link +
               "informativa sull'uso dei dati" + end + ".";
    return "We take the protection of your personal data very seriously and collect no sensitive data, so you can "
           "play safely.\n\nWe use identifiers to provide support, analyse errors and produce game statistics.\n\n"
           "To continue, please accept our " + link + "data usage policy" + end + ".";
}

// Has to cover the same codes as Message, or a window would mix two languages.
std::string GDPR::AcceptCaption(const std::string& language) {
    if (language == "ES") return "Aceptar";
    if (language == "FR") return "Acceptez";
    if (language == "PT") return "Aceite";
    if (language == "IT") return "Accettare";
    return "Accept";
}

// Showing the window stores nothing, so a player who quits without accepting is asked again at the
// next start. Outside the listed countries the flag is saved at once, and a later change of the
// device's country no longer brings the window up.
void GDPR::Awake() {
    if (engine::Settings().GetInt(kShownKey, 0) != 0) {
        EnableGDPRWindow(false);
        return;
    }
    if (IsUserInEurope()) {
        EnableGDPRWindow(true);
    } else {
        EnableGDPRWindow(false);
        engine::Settings().SetInt(kShownKey, 1);
        engine::Settings().Save();
    }
}

std::optional<std::string> GDPR::GetLocaleCode() { return engine::Application::deviceCountry(); }

// An unknown country counts as outside the list. The code is stored in localeCountry before the
// loop because isEu compares against that field. The comparison is exact: "ES" matches, "es" does
// not.
bool GDPR::IsUserInEurope() {
    const std::optional<std::string> code = GetLocaleCode();
    if (!code) return false;
    localeCountry = *code;
    for (const char* country : kCountries)
        if (isEu(country)) return true;
    return false;
}

// Only showing sends an event; hiding is silent, so AcceptGDPR reports the acceptance itself.
// References that are not set are skipped.
void GDPR::EnableGDPRWindow(bool enable) {
    if (enable) {
        SetGDPRTexts();
        if (AnalyticsManager::Instance) AnalyticsManager::Instance->SendEvent("GDPR", "Mostrar");
    }
    if (engine::Image* curtain = blackCurtain.get()) curtain->SetEnabled(enable);
    if (engine::GameObject* window = GDPRWindow.get()) window->SetActive(enable);
}

void GDPR::SetGDPRTexts() {
    // Without a game manager the code is "EN", which has no branch of its own and so ends at the
    // English defaults.
    const std::string language(GameManager::Instance ? LanguageCodeName(GameManager::Instance->language_) : "EN");
    if (engine::Text* text = GDPRText.get()) text->text = Message(language);
    if (engine::Text* caption = acceptButtonText.get()) caption->text = AcceptCaption(language);
}

// The answer is saved before the window closes. The event value stays "Aceptar" in every language;
// it is not the button's caption.
void GDPR::AcceptGDPR() {
    engine::Settings().SetInt(kShownKey, 1);
    engine::Settings().Save();
    EnableGDPRWindow(false);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->SendEvent("GDPR", "Aceptar");
}

void GDPR::OpenPrivacyPolicy() {
    // An address stored in the settings takes precedence over the built-in one.
    engine::Application::OpenURL(engine::Settings().GetString(kPrivacyAddressKey, kDefaultPrivacyAddress));
}

bool GDPR::WindowOpen() {
    const GDPR* gdpr = engine::Engine::Current().FindComponent<GDPR>(true);
    // False as well when no GDPR component exists or its window reference is empty, so callers
    // need no check of their own.
    return gdpr && gdpr->GDPRWindow && gdpr->GDPRWindow->activeSelf();
}

nlohmann::json GDPR::DumpSection() const { return {{"shown", GDPRWindow && GDPRWindow->activeSelf()}}; }

}  // namespace duo
