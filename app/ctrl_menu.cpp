/*
 * Moves the player from the start screen to a loaded game. The click handlers and Escape share
 * estadoAct, which must change together with the window or animation it describes, because Update
 * reads it to decide where Escape leads. A choice is built up in the GameManager: first juegoAct,
 * then modoJuegoAct, and then CargarJuegoAct is called.
 */
#include "app/ctrl_menu.hpp"

#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"
#include "audio/audio_manager.hpp"
#include "services/gdpr.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"

namespace duo {

void Ctrl_Menu::Start() {
    Instance = this;
    engine::Application::SetTargetFrameRate(30);
    GameManager* manager = GameManager::Instance;
    // Coming back to the menu is what ends a championship, whichever way the player left it.
    if (manager) manager->modoCampeonato = false;
    engine::SettingsStore& settings = engine::Settings();
    // The rate prompt waits until at least one game has been counted, and stays away once
    // rate_mostrado is set.
    if (manager && settings.GetInt("num_juegos", 0) > 0 && settings.GetInt("rate_mostrado", 0) == 0)
        manager->MostrarRate();
    PlayTune(audioFondo);
}

void Ctrl_Menu::OnDestroy() {
    // Another menu may already have registered itself when this one is destroyed; its entry must
    // not be wiped.
    if (Instance == this) Instance = nullptr;
}

bool Ctrl_Menu::SettingsOpen() const { return vSettings && vSettings->activeSelf(); }

void Ctrl_Menu::Update() {
    // Scrolls by 0.3 of the texture's width per second, about 0.01 per frame at 30 frames per
    // second.
    if (engine::RawImage* background = rawFondo.get()) background->uvRect.x += 0.3f * engine::Time::deltaTime();

    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Open windows take Escape themselves; the consent window must be answered.
    if (SettingsOpen() || (GameManager::Instance && GameManager::Instance->RateAbierto()) || GDPR::WindowOpen()) return;
    // An else-if chain, so one key press goes back one screen: from a game's mode window to the
    // list, and with the next press to the start.
    if (estadoAct == "lista_juegos") {
        ClickTodosJuegos(false);
    } else if (estadoAct == "opciones_juego") {
        vModoJuego->SetActive(false);
        estadoAct = "lista_juegos";
    } else if (estadoAct == "opciones_torneo") {
        vModoJuego->SetActive(false);
        estadoAct = "inicio";
    } else if (estadoAct == "inicio") {
        engine::Application::Quit();
    }
}

// Serves both directions: true opens the game list, false returns to the start screen. Escape uses
// it too and so gets the same click sound.
void Ctrl_Menu::ClickTodosJuegos(bool mostrar) {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
    if (engine::Animator* animator = animMenu.get()) animator->SetTrigger(mostrar ? "juegos" : "menu");
    estadoAct = mostrar ? "lista_juegos" : "inicio";
}

void Ctrl_Menu::ClickJuego(int iJuego) {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
    MostrarOpcionesJuego(iJuego);
}

void Ctrl_Menu::MostrarOpcionesJuego(int iJuego) {
    GameManager& manager = *GameManager::Instance;
    // Stored before the branch below, so the championship's -1 also reaches juegoAct for the mode
    // buttons to open.
    manager.juegoAct = static_cast<Juego>(iJuego);
    vModoJuego->SetActive(true);
    goVsCampeonato->SetActive(iJuego == -1);
    goVsJuegoLibre->SetActive(iJuego != -1);
    if (iJuego == -1) {
        estadoAct = "opciones_torneo";
        // The championship has its own panel, so the game's name and icon are left as they were.
        return;
    }
    txtNombreJuegoAct->text = manager.GetTraduccion(TituloJuego(manager.juegoAct));
    imgJuegoAct->sprite = manager.Icono(manager.juegoAct);
    estadoAct = "opciones_juego";
}

void Ctrl_Menu::Click1Player() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
    GameManager::Instance->modoJuegoAct = ModoJuego::Solo;
    AbrirJuegoAct();
}

void Ctrl_Menu::Click2Players() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
    GameManager::Instance->modoJuegoAct = ModoJuego::MultiLocal;
    AbrirJuegoAct();
}

void Ctrl_Menu::AbrirJuegoAct() { GameManager::Instance->CargarJuegoAct(); }

void Ctrl_Menu::CerrarVentanaModoJuego() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
    vModoJuego->SetActive(false);
    // Goes back to the screen the window was opened from. The first test can't trigger the second,
    // as "lista_juegos" matches neither.
    if (estadoAct == "opciones_juego") estadoAct = "lista_juegos";
    if (estadoAct == "opciones_torneo") estadoAct = "inicio";
}

void Ctrl_Menu::ClickMoreGames() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
    engine::Application::OpenURL(moreGamesAddress);
}

void Ctrl_Menu::ClickSettings() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClick(1);
    vSettings->SetActive(true);
}

void Ctrl_Menu::ClickRate() { GameManager::Instance->RateSi(); }

void Ctrl_Menu::AudioSword() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(audioSword, 1, true);
}

nlohmann::json Ctrl_Menu::DumpSection() const {
    return {{"estadoAct", estadoAct},
            {"modeWindowOpen", vModoJuego && vModoJuego->activeSelf()},
            {"settingsOpen", SettingsOpen()}};
}

}  // namespace duo
