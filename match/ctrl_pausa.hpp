#pragma once
// Ctrl_Pausa: the pause window. ClickPausa toggles the pause: the window shows, the match controller hears
// of it through callBackPausar (and stops its logic) and the time scale becomes 0, so everything on
// scaled time stands still; the second press undoes all three. Its buttons resume, restart the match,
// go to the menu or open the tutorial over the window (which leaves the game paused).
#include <functional>

#include "engine/core/component.hpp"

namespace duo {

class Ctrl_Pausa : public engine::Component {
public:
    using Pausar = std::function<void(bool pausado)>;

    bool pausado = false;
    Pausar callBackPausar;

    void ClickPausa();
    void ClickMenu();
    void CLickRestart();
    void ClickHowToPlay();
    void TutorialVisto() {}
};

}  // namespace duo
