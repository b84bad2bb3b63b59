#pragma once
// Ctrl_Camello: one player's camel on the race track. The points its player earns (puntosActObj, at most
// puntosMax) are where it is heading; it walks there at vMov points a second (puntosAct), its x going
// from posXIni to posXFin as puntosAct goes from 0 to puntosMax. The first camel to arrive wins: the
// match controller judges the arrivals of each frame once every camel has moved (see Ctrl_GameCamellos).
//
// Every frame: while it has points to walk and time runs, it walks, its animator's "velMov" is 1 and its
// walking sound plays; otherwise "velMov" is 0 and the sound pauses (so it is silent behind the pause
// window too). Then its x follows puntosAct, and its label shows the points walked.
//
// Choices:
// - Points below 0 count as 0 (AddPuntos), so a camel never stops for good.
// - On arrival it notes how much of that frame's walk it needed to reach the finish (fraccionLlegada),
//   and earlier, when its points first reached puntosMax (tCompleto): the controller's tie rules.
// - vMov and puntosMax must be above 0: any other value is logged and its default used.
// - The walking sound is a manual sound of the audio manager (it survives the scene), so the camel lets
//   it go when it is destroyed.
#include <limits>

#include "audio/audio_manager.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_GameCamellos;

class Ctrl_Camello : public engine::Component {
public:
    static constexpr int kPuntosMaxPorDefecto = 50;
    static constexpr float kVMovPorDefecto = 5;

    engine::Ref<Ctrl_GameCamellos> game;
    engine::Ref<engine::GameObject> goPosIni, goPosFin;
    float posXIni = 0, posXFin = 0;
    float puntosAct = 0;
    int puntosActObj = 0;
    int puntosMax = kPuntosMaxPorDefecto;
    float vMov = kVMovPorDefecto;
    int iPlayer = 1;  // 1: the bottom player, 2: the top one
    SourceRef asMover;
    engine::Ref<engine::Animator> animator;  // float "velMov"
    engine::Ref<engine::Text> txtPuntos;     // the points walked

    void AddPuntos(int iPuntos);
    void ActualizarPosicion();

    bool llegado() const { return puntosAct >= static_cast<float>(puntosMax); }
    // On arrival: the share of the arrival frame's walk that was needed to reach the finish (0 to 1).
    float fraccionLlegada() const { return fraccionLlegada_; }
    // The scaled time at which the earned points reached puntosMax; infinity until then.
    float tCompleto() const { return tCompleto_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Andar(bool andando);
    void MostrarPuntos();

    float fraccionLlegada_ = 1;
    float tCompleto_ = std::numeric_limits<float>::infinity();
    int puntosMostrados_ = -1;
};

}  // namespace duo
