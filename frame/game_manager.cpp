/*
 * Keeps a single manager alive across scene loads and routes a chosen game to its scene. A plain
 * game is checked against the registry, counted and loaded; a championship first draws its rounds,
 * then feeds each round's game back through the same loading path. A round's result has to be
 * recorded before moving on, since AnotarRondaCampeonato writes at the current index and
 * SiguienteRondaCampeonato advances it. The rate prompt and the tutorial window are reached
 * through references that may be empty, and each use checks for that.
 */
#include "frame/game_manager.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/platform/settings_store.hpp"
#include "frame/ctrl_tutorial.hpp"
#include "frame/game_registry.hpp"
#include "frame/scene_names.hpp"
#include "services/analytics_manager.hpp"
#include "texts/game_texts_container.hpp"
#include "texts/texts.hpp"

namespace duo {

namespace {
// The championship draws from these, in this order.
constexpr std::array<int, 14> kPoolCampeonato{14, 15, 16, 10, 8, 7, 11, 9, 1, 5, 13, 6, 12, 2};
}  // namespace

void GameManager::Awake() {
    // A manager already exists when the first scene loads again, so the newcomer destroys its own
    // object and returns before it touches Instance or reads any setting.
    if (Instance) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    engine::Log::Info("Mobile services ready (store review requests go to the platform)");
    textsContainer_ = gameObject().GetComponent<GameTextsContainer>();
    if (auto mode = engine::Engine::Current().Service<engine::LaunchOptions>().mode)
        modoJuegoAct = *mode == engine::PlayMode::Solo ? ModoJuego::Solo : ModoJuego::MultiLocal;

    // The device language is only the default for the read and is not written back, so an unset
    // preference keeps following the device. A stored name that LanguageCodeFromName does not know
    // falls back to the device too.
    const std::string systemName(LanguageCodeName(Texts::GetSystemLanguage()));
    const std::string stored = engine::Settings().GetString(PP_language, systemName);
    if (auto code = LanguageCodeFromName(stored)) {
        language_ = *code;
    } else {
        engine::Log::Warn("Stored language '", stored, "' is not one of ours; using the device language");
        language_ = Texts::GetSystemLanguage();
    }
}

void GameManager::OnDestroy() {
    // A duplicate removed in Awake is destroyed as well; without this check it would clear the
    // pointer to the manager that stays.
    if (Instance == this) Instance = nullptr;
}

void GameManager::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && RateAbierto()) RateNo();
}

void GameManager::CargarJuegoAct() {
    if (juegoAct != Juego::Championship && !GameRegistry::Current().Find(juegoAct)) {
        // Nothing loads, so nothing is counted or reported either.
        engine::Log::Warn("No game is built for ", JuegoName(juegoAct), "; nothing to load");
        return;
    }
    // A championship passes here twice: once as Championship, then again when CargarJuegoActTorneo
    // calls back with the first drawn game. Starting one therefore adds 2 to num_juegos, and each
    // later round adds 1.
    JugadoAJuego();
    if (juegoAct != Juego::Championship) {
        engine::SceneManager::LoadScene(JuegoScene(juegoAct));
    } else {
        indexCampeonato = 0;
        modoCampeonato = true;
        puntosChampP1 = puntosChampP2 = 0;
        // The draw must come before CargarJuegoActTorneo, which reads the first slot and the round
        // count.
        RandomizarJuegosCampeonato();
        aCampeonRondasCampeonato = {};
        CargarJuegoActTorneo();
    }
}

void GameManager::JugadoAJuego() {
    engine::SettingsStore& settings = engine::Settings();
    settings.SetInt("num_juegos", settings.GetInt("num_juegos", 0) + 1);
    settings.Save();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance) {
        analytics->SendEvent("players_2", "jugar", JuegoName(juegoAct));
        analytics->SendEvent("players_2", "modo", modoJuegoAct == ModoJuego::Solo ? "solo" : "multi_local");
    }
}

std::string GameManager::GetTraduccion(const std::string& sCode) const {
    if (!textsContainer_) return sCode + " Key Not Found";
    return textsContainer_->texts_.GetText(language_, sCode);
}

void GameManager::MostrarTutorial(Juego juego, std::function<void()> callback) {
    Ctrl_Tutorial* tutorial = vTutorial.get();
    if (!tutorial) {
        engine::Log::Error("No tutorial window; the game goes on without it");
        // The callback still runs without a window, because a caller that waits for it would
        // otherwise never continue.
        if (callback) callback();
        return;
    }
    tutorial->SetTutorial(Ctrl_Tutorial::ObtTutorial(juego));
    // Set before the window is activated, so closing it cannot run a callback left from an earlier
    // game.
    tutorial->callBackTutorialVisto = std::move(callback);
    tutorial->gameObject().SetActive(true);
}

void GameManager::MostrarRate() {
    if (engine::GameObject* rate = vRate.get()) rate->SetActive(true);
}

bool GameManager::RateAbierto() const {
    const engine::GameObject* rate = vRate.get();
    return rate && rate->activeSelf();
}

bool GameManager::TutorialAbierto() const {
    const Ctrl_Tutorial* tutorial = vTutorial.get();
    return tutorial && tutorial->gameObject().activeSelf();
}

void GameManager::RateSi() {
    if (engine::GameObject* rate = vRate.get()) rate->SetActive(false);
    engine::Settings().SetInt("rate_mostrado", 1);
    engine::Settings().Save();
    engine::Application::RequestStoreReview();
}

void GameManager::RateNo() {
    if (engine::GameObject* rate = vRate.get()) rate->SetActive(false);
    // A refusal stores the same flag as an acceptance, so the setting records that the prompt was
    // answered, not how.
    engine::Settings().SetInt("rate_mostrado", 1);
    engine::Settings().Save();
}

void GameManager::RandomizarJuegosCampeonato() {
    // Only built games: a round whose game has no scene could never be played.
    std::vector<int> pool;
    for (int id : kPoolCampeonato)
        if (GameRegistry::Current().Find(static_cast<Juego>(id))) pool.push_back(id);
    // With all 14 pool games built this is 7, with 4 it is 4, and with none it is 0, when
    // CargarJuegoActTorneo goes straight to the final screen.
    numRondasCampeonato = std::min(kRondasCampeonato, static_cast<int>(pool.size()));
    aJuegosCampeonato = {};
    for (int round = 0; round < numRondasCampeonato; ++round) {
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        aJuegosCampeonato[static_cast<std::size_t>(round)] = pool[static_cast<std::size_t>(index)];
        // Erasing the pick makes repeats impossible. With the full pool, index 3 picks game 10;
        // the 13 left then have game 8 at index 3.
        pool.erase(pool.begin() + index);
    }
}

void GameManager::CargarJuegoActTorneo() {
    if (indexCampeonato >= numRondasCampeonato) {
        engine::SceneManager::LoadScene(kFinChampionshipScene);
        return;
    }
    juegoAct = static_cast<Juego>(aJuegosCampeonato[static_cast<std::size_t>(indexCampeonato)]);
    CargarJuegoAct();
}

void GameManager::AnotarRondaCampeonato(int ganador) {
    if (indexCampeonato < 0 || indexCampeonato >= kRondasCampeonato) return;
    aCampeonRondasCampeonato[static_cast<std::size_t>(indexCampeonato)] = ganador;
    // Recounting gives {1, 2, 1, 3, 0, 0, 0} as 2 to 1: the draw adds to neither side.
    puntosChampP1 = static_cast<int>(std::count(aCampeonRondasCampeonato.begin(), aCampeonRondasCampeonato.end(), 1));
    puntosChampP2 = static_cast<int>(std::count(aCampeonRondasCampeonato.begin(), aCampeonRondasCampeonato.end(), 2));
}

bool GameManager::SiguienteRondaCampeonato() {
    const int siguiente = indexCampeonato + 1;
    // Checked before indexCampeonato moves, so a refusal leaves the state as it was. After the
    // last of 7 rounds siguiente is 7, the lookup is skipped and the final screen loads.
    if (siguiente < numRondasCampeonato &&
        !GameRegistry::Current().Find(static_cast<Juego>(aJuegosCampeonato[static_cast<std::size_t>(siguiente)]))) {
        engine::Log::Warn("Championship round ", siguiente + 1, " has no game to load; the championship waits");
        return false;
    }
    indexCampeonato = siguiente;
    CargarJuegoActTorneo();
    return true;
}

void GameManager::DebugPrint(const std::string& v) { engine::Log::Info("Debug: ", v); }

engine::SpriteRef GameManager::Icono(Juego juego) const { return GameRegistry::Current().Icono(juego); }

nlohmann::json GameManager::DumpSection() const {
    // None is dumped as the number 0, whereas JuegoName would give it as a string.
    return {{"juegoAct", juegoAct == Juego::None ? nlohmann::json(0) : nlohmann::json(JuegoName(juegoAct))},
            {"modoJuegoAct", ModoJuegoName(modoJuegoAct)},
            {"language", std::string(LanguageCodeName(language_))},
            {"modoCampeonato", modoCampeonato},
            {"indexCampeonato", indexCampeonato},
            {"numRondasCampeonato", numRondasCampeonato},
            {"aJuegosCampeonato", aJuegosCampeonato},
            {"aCampeonRondasCampeonato", aCampeonRondasCampeonato},
            {"puntosChampP1", puntosChampP1},
            {"puntosChampP2", puntosChampP2},
            {"rateOpen", RateAbierto()},
            {"tutorialOpen", TutorialAbierto()}};
}

std::string Translated(const std::string& key) {
    return GameManager::Instance ? GameManager::Instance->GetTraduccion(key) : key;
}

}  // namespace duo
