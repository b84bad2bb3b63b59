#pragma once
// For the game's tests: the application frame with the duel, and what a test does on the street (a tap in
// a half, a shot, waiting for a word) and reads off it (the word shown, the sounds playing).
#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "games/duel/ctrl_duelo_cruces.hpp"
#include "games/duel/ctrl_duelo_tirador.hpp"
#include "games/duel/ctrl_game_duel.hpp"
#include "games/duel/duel_scene.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "match/ctrl_cuenta_atras.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class DuelRig : public MatchRig<Ctrl_GameDuel> {
public:
    explicit DuelRig(FrameRigOptions options = {}) : MatchRig(DuelRecord(), options) {}

    Ctrl_DueloTirador& tirador(Side side) { return *(side == Side::Top ? game().tirador1 : game().tirador2); }

    // A point well inside a side's half, by its gunslinger.
    static glm::vec2 EnMitad(Side side) { return side == Side::Bottom ? glm::vec2{540, 300} : glm::vec2{540, 1620}; }
    // A tap in the side's half with that side's own finger: the shot, if any, goes off 0.1 s later.
    void TapHalf(Side side) {
        const int finger = side == Side::Bottom ? 1 : 2;
        TouchDown(finger, EnMitad(side));
        RunFrames(1);
        TouchUp(finger);
        RunFrames(1);
    }
    // A tap, and the frames until its shot has been judged (0.2 s for a shot that is not).
    void Shoot(Side side) {
        TapHalf(side);
        RunUntil([this] { return !game().iniciado(); }, 0.2);
    }

    // Runs until the next round is in play and sets its words: these decoys, then the signal.
    bool NextRound(std::vector<std::string> decoys, double seconds = 8) {
        if (!RunUntilRunning(seconds)) return false;
        decoys.push_back(game().palabraDisparar());
        game().lPalabras = std::move(decoys);
        return true;
    }

    bool WordShowing() { return game().animTxt2 && game().animTxt2->activeSelf(); }
    std::string WordShown() { return WordShowing() ? game().txtP2->text : ""; }
    bool RunUntilSignal(double seconds) {
        return RunUntil([this] { return game().disparoValido; }, seconds);
    }
    bool RunUntilDecoy(double seconds) {
        return RunUntil([this] { return WordShowing() && !game().disparoValido; }, seconds);
    }
    bool CountdownShowing() { return game().ctrlCuentaAtras->gameObject().activeSelf(); }
    int BulbsLit(Side side) { return tirador(side).marcador->encendidas(); }
    int CrossesShown(Side side) {
        int shown = 0;
        for (const auto& cruz : tirador(side).marcador->GetComponent<Ctrl_DueloCruces>()->lCruces)
            shown += cruz->activeSelf() ? 1 : 0;
        return shown;
    }
    bool Dizzy(Side side) { return tirador(side).goMareado->activeSelf(); }

    // Sounds of `clip` playing now.
    int Playing(const engine::AudioClipRef& clip) {
        const auto& sources = AudioManager::Instance->fxSources_;
        return static_cast<int>(std::count_if(sources.begin(), sources.end(), [&](const SourceRef& s) {
            return s && s->clip == clip && s->isPlaying();
        }));
    }
};

}  // namespace duo::testing
