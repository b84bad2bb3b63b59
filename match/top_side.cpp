/*
 * Adapts the top side's HUD to the play mode. SoloMatch reads the mode from the game manager, and
 * the other functions ask it while they build, so a later change of mode does not alter objects
 * already made.
 */
#include "match/top_side.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "match/match_controller.hpp"

namespace duo {

// Without a game manager the match counts as one between two humans.
bool SoloMatch() { return GameManager::Instance && GameManager::Instance->modoJuegoAct == ModoJuego::Solo; }

// Upright in Solo needs no branch: the object stays as it was built.
void TopSide(engine::GameObject& object, SoloView inSolo) {
    if (!SoloMatch())
        ui::FaceTop(object);
    else if (inSolo == SoloView::Hidden)
        object.SetActive(false);
}

engine::Text& MakeCpuMarker(engine::Transform& hud, glm::vec2 at, float fontSize) {
    engine::Text& marker = ui::MakeLabel(hud, "MarcadorCPU", at, {360, fontSize * 1.4f}, "cpu", fontSize, palette::kTop, true);
    marker.bestFit = true;  // "CPU" is a long word in some languages
    // Made in both modes and merely switched off, so the returned reference is valid either way.
    marker.gameObject().SetActive(SoloMatch());
    return marker;
}

void MakeScorePair(engine::Transform& hud, MatchController& game, const ScorePairLayout& layout) {
    engine::Text& bottom = ui::MakeText(hud, "PuntosAbajo", layout.bottom, layout.size, "0", layout.fontSize,
                                        palette::kBottom.WithAlpha(layout.alpha), true);
    engine::Text& top = ui::MakeText(hud, "PuntosArriba", layout.top, layout.size, "0", layout.fontSize,
                                     palette::kTop.WithAlpha(layout.alpha), true);
    TopSide(top.gameObject(), SoloView::Upright);
    game.MostrarPuntos(Side::Bottom, bottom);
    game.MostrarPuntos(Side::Top, top);
}

}  // namespace duo
