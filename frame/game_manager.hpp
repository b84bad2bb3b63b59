#pragma once
// GameManager: the one application-wide object. It holds the chosen game and play mode, the championship state, the current language and the text table; it loads
// the chosen game's scene, counts plays and reports them, opens the tutorial window and owns the prompt
// that asks the player to rate the game. It lives on the persistent object of the first scene, with the
// text container and the audio manager; a copy arriving with a reloaded first scene removes its object.
//
// Escape closes the rate prompt in LateUpdate, after the menu behind it has seen the key this frame and
// left it alone, so one press never both closes the prompt and walks the menu back.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frame/juego.hpp"
#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/state_dump.hpp"
#include "engine/ui/sprite.hpp"
#include "texts/language_code.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_Tutorial;
class GameTextsContainer;

class GameManager : public engine::Component, public engine::StateDumpSection {
public:
    static constexpr int kRondasCampeonato = 7;
    // aCampeonRondasCampeonato: 0 not played, 1 won by the bottom player, 2 by the top one, 3 a declared draw.
    static constexpr int kRondaEmpatada = 3;
    static inline const std::string PP_audioOnOff = "audio_on";
    static inline const std::string PP_language = "idioma";
    static inline engine::SingleInstance<GameManager> Instance;

    ModoJuego modoJuegoAct = ModoJuego::Solo;
    Juego juegoAct = Juego::None;
    LanguageCode language_ = LanguageCode::EN;
    GameTextsContainer* textsContainer_ = nullptr;
    bool modoCampeonato = false;
    int indexCampeonato = 0;
    // The rounds of this championship: seven, or as many as there are built games in the pool.
    int numRondasCampeonato = kRondasCampeonato;
    std::array<int, kRondasCampeonato> aJuegosCampeonato{2, 5, 6, 7, 8, 9, 1};
    std::array<int, kRondasCampeonato> aCampeonRondasCampeonato{};
    int puntosChampP1 = 0;
    int puntosChampP2 = 0;
    engine::Ref<Ctrl_Tutorial> vTutorial;
    engine::Ref<engine::GameObject> vRate;

    void CargarJuegoAct();
    void JugadoAJuego();
    std::string GetTraduccion(const std::string& sCode) const;
    void MostrarTutorial(Juego juego, std::function<void()> callback);
    void MostrarRate();
    void RateSi();
    void RateNo();
    bool RateAbierto() const;
    // The tutorial window is showing a lesson (on first play, or from the pause window).
    bool TutorialAbierto() const;
    void RandomizarJuegosCampeonato();
    void CargarJuegoActTorneo();
    // The round being played was won by `ganador` (1 the bottom player, 2 the top one). The totals are
    // counted from the rounds, so a round recorded twice cannot count twice.
    void AnotarRondaCampeonato(int ganador);
    // On to the next round's game, or to the final screen after the last; false (and nothing changes)
    // when that game cannot load.
    bool SiguienteRondaCampeonato();
    static void DebugPrint(const std::string& v);

    // The icon of a built game (its record's), or null.
    engine::SpriteRef Icono(Juego juego) const;

    std::string DumpSectionName() const override { return "gameManager"; }
    nlohmann::json DumpSection() const override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

// The text of `key` in the current language, as GameManager::GetTraduccion gives it; the key itself while
// there is no manager.
std::string Translated(const std::string& key);

}  // namespace duo
