#pragma once
// Ctrl_Settings: the settings window of the menu: the language (a row of per-language buttons with
// selection marks, and arrows around the language's name), the sound switch, the rate button and the
// version line. Escape closes it; it does so in LateUpdate, after the menu behind it has seen the key and
// left it alone.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "texts/language_code.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_Settings : public engine::Component {
public:
    std::vector<LanguageCode> lIdiomas;
    std::vector<std::string> aIdiomas;
    std::vector<engine::Ref<engine::GameObject>> aIdiomaSelec;
    std::vector<engine::Ref<engine::GameObject>> aSonidoOp;  // [0] shown when off, [1] when on
    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::Text> txtIdioma;
    // The application's page in the store: this address followed by the application's identifier.
    std::string storeAddress = "https://duo-arcade.example/store/";

    void ClickIdioma(int iIdioma);
    void ClickCambiarIdioma(int dir);
    void ClickSonido(int iSonido);
    void ClickRate();
    void CerrarSettings();
    void ActualizarMarcadorVolumen();
    void ActualizarIdioma();
    void ActualizarIdiomaSinBanderas();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Click();
    void GuardarIdioma();
};

}  // namespace duo
