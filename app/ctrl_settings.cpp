/*
 * Lets the player change language and sound. The window keeps no copy of either: the language
 * lives in the GameManager and the sound switch in the AudioManager, so each handler writes there
 * first and then repaints the marks from what it reads back. Language changes are also saved to
 * the settings store.
 */
#include "app/ctrl_settings.hpp"

#include "frame/game_manager.hpp"
#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/ui/text.hpp"

namespace duo {

void Ctrl_Settings::Start() {
    ActualizarMarcadorVolumen();
    ActualizarIdiomaSinBanderas();
    if (engine::Text* version = txtVersion.get()) version->text = "v " + engine::Application::version();
}

void Ctrl_Settings::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CerrarSettings();
}

void Ctrl_Settings::Click() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
}

void Ctrl_Settings::ActualizarMarcadorVolumen() {
    // Without an AudioManager the switch shows as off.
    const bool on = AudioManager::Instance && AudioManager::Instance->GetVolume();
    if (aSonidoOp.size() >= 2) {
        if (aSonidoOp[0]) aSonidoOp[0]->SetActive(!on);
        if (aSonidoOp[1]) aSonidoOp[1]->SetActive(on);
    }
}

void Ctrl_Settings::ActualizarIdioma() {
    const LanguageCode current = GameManager::Instance->language_;
    // Marks and languages are paired by index, as far as the shorter list goes; an empty mark is
    // skipped.
    for (std::size_t i = 0; i < aIdiomaSelec.size() && i < lIdiomas.size(); ++i)
        if (aIdiomaSelec[i]) aIdiomaSelec[i]->SetActive(lIdiomas[i] == current);
}

void Ctrl_Settings::ActualizarIdiomaSinBanderas() {
    const LanguageCode current = GameManager::Instance->language_;
    // If the current language is not in the list, the text stays as it was.
    for (std::size_t i = 0; i < lIdiomas.size() && i < aIdiomas.size(); ++i)
        if (lIdiomas[i] == current && txtIdioma) txtIdioma->text = aIdiomas[i];
}

void Ctrl_Settings::ClickIdioma(int iIdioma) {
    if (iIdioma < 0 || iIdioma >= static_cast<int>(lIdiomas.size())) return;
    GameManager::Instance->language_ = lIdiomas[static_cast<std::size_t>(iIdioma)];
    GuardarIdioma();
    ActualizarIdioma();
    Click();
}

void Ctrl_Settings::ClickCambiarIdioma(int dir) {
    if (lIdiomas.empty()) return;
    const LanguageCode current = GameManager::Instance->language_;
    // A current language missing from the list counts as the first one.
    int a = 0;
    for (std::size_t i = 0; i < lIdiomas.size(); ++i)
        if (lIdiomas[i] == current) a = static_cast<int>(i);
    const int count = static_cast<int>(lIdiomas.size());
    int n = a + dir;
    // Wraps at both ends: with four languages, a step of 1 from index 3 leads to 0, and a step of
    // -1 from 0 leads to 3.
    if (n >= count)
        n = 0;
    else if (n < 0)
        n = count - 1;
    GameManager::Instance->language_ = lIdiomas[static_cast<std::size_t>(n)];
    GuardarIdioma();
    ActualizarIdiomaSinBanderas();
    Click();
}

void Ctrl_Settings::GuardarIdioma() {
    // The player's choice: written at once, not left for whatever saves the store next.
    engine::SettingsStore& settings = engine::Settings();
    // Saves whatever language_ holds, so callers must assign it first.
    settings.SetString(GameManager::PP_language, std::string(LanguageCodeName(GameManager::Instance->language_)));
    settings.Save();
}

void Ctrl_Settings::ClickSonido(int iSonido) {
    // 1 switches the sound on, any other value off. This comes before the click, which is then
    // played under the new setting.
    if (AudioManager::Instance) AudioManager::Instance->SetVolume(iSonido == 1);
    ActualizarMarcadorVolumen();
    Click();
}

void Ctrl_Settings::ClickRate() {
    engine::Application::OpenURL(storeAddress + engine::Application::identifier());
    Click();
}

void Ctrl_Settings::CerrarSettings() {
    gameObject().SetActive(false);
    Click();
}

}  // namespace duo
