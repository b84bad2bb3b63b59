#pragma once
// Ctrl_Tutorial: the how-to-play window. It shows a game's lessons (one a game, from its record, whose
// picture is the game's icon), pages through the lessons, remembers in the settings that the game's tutorial was seen,
// and calls back when it is closed. It lives with the application-wide object, so every game scene has it.
#include <functional>
#include <string>
#include <vector>

#include "frame/juego.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_Tutorial : public engine::Component {
public:
    struct LeccionTutorial {
        engine::SpriteRef imagen;
        std::string explicacion;
    };
    struct TutorialJuego {
        std::string nombreJuego;
        std::vector<LeccionTutorial> aLecciones;
    };
    using TutorialVisto = std::function<void()>;

    engine::Ref<engine::Text> txtTitulo;
    engine::Ref<engine::Text> txtDescripcion;
    engine::Ref<engine::Image> imgFoto;
    TutorialJuego tutorialAct;
    int numLecciones = 0;
    int leccionAct = 0;
    engine::Ref<engine::Image> imgBotSig;
    engine::Ref<engine::Image> imgBotAnt;
    engine::Ref<engine::Image> imgBotOk;
    TutorialVisto callBackTutorialVisto;

    // The title and lesson of a game, from its record (a title alone for an id without a game).
    static TutorialJuego ObtTutorial(Juego juego);

    void SetTutorial(TutorialJuego tuto);
    void SetLeccion(int iSeccion);
    void ClickSigLeccion(int dir);
    void CerrarTutrial();
    static void HabilitarBoton(bool habilitar, engine::Image* goBoton);

protected:
    // Escape closes an open lesson as its OK button does, and does nothing else: the window closes in
    // LateUpdate, after the match behind it has seen the key this frame and left it to the lesson.
    void LateUpdate() override;
};

}  // namespace duo
