#pragma once
// Ctrl_Menu: the main menu, a state machine of four screens: "inicio" (start), "lista_juegos" (the game
// list), "opciones_juego" and "opciones_torneo" (the mode window for a game or for the championship).
// Buttons and the Escape key walk it; Escape on the start screen quits. While the settings window or the
// rate prompt is open the menu leaves Escape to them.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/state_dump.hpp"

namespace engine {
class Animator;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_Menu : public engine::Component, public engine::StateDumpSection {
public:
    static inline engine::SingleInstance<Ctrl_Menu> Instance;

    engine::Ref<engine::GameObject> vModoJuego;
    engine::Ref<engine::GameObject> vSettings;
    engine::Ref<engine::GameObject> goVsCampeonato;
    engine::Ref<engine::GameObject> goVsJuegoLibre;
    engine::Ref<engine::Text> txtNombreJuegoAct;
    engine::Ref<engine::Image> imgJuegoAct;
    engine::AudioClipRef audioSword;
    engine::AudioClipRef audioFondo;
    engine::Ref<engine::RawImage> rawFondo;
    engine::Ref<engine::Animator> animMenu;
    std::string estadoAct = "inicio";
    // The store page that lists more games.
    std::string moreGamesAddress = "https://duo-arcade.example/more-games";

    void ClickTodosJuegos(bool mostrar);
    void ClickJuego(int iJuego);
    void Click1Player();
    void Click2Players();
    void CerrarVentanaModoJuego();
    void ClickMoreGames();
    void ClickSettings();
    void ClickRate();
    void AudioSword();

    std::string DumpSectionName() const override { return "menu"; }
    nlohmann::json DumpSection() const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MostrarOpcionesJuego(int iJuego);
    void AbrirJuegoAct();
    bool SettingsOpen() const;
};

}  // namespace duo
