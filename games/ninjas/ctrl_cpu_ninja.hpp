#pragma once
// Ctrl_CPUNinja: the computer's ninja in Solo, off until the match switches it on. Every
// frecuenciaComprobacion (0.5 s) of play it decides once from its three zones (ComprobarQuererSaltar):
//   on the pavement: spikes in zonaAbajo, jump; else a coin in zonaMid or zonaArriba and no spikes in
//   zonaArriba, jump; else stay.
//   under the eaves: the same with zonaAbajo and zonaArriba swapped.
// A jump is the ninja's ClickSaltar, so it is refused during a jump, as a player's would be. The decisions
// wait while play is paused and stop with the match.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace duo {

class Ctrl_GameNinjas;
class Ctrl_Ninja;
class Ctrl_ZonaIaNinja;

class Ctrl_CPUNinja : public engine::Component {
public:
    engine::Ref<Ctrl_ZonaIaNinja> zonaAbajo, zonaMid, zonaArriba;
    engine::Ref<Ctrl_Ninja> ninja;
    engine::Ref<Ctrl_GameNinjas> game;
    float fUltimaComprobacion = 0;
    float frecuenciaComprobacion = 0.5f;
    int numComprobaciones = 0;

    void ComprobarQuererSaltar();
    // What the decision would be now, without acting on it.
    bool QuiereSaltar() const;

protected:
    void OnEnable() override;

private:
    bool enMarcha = false;
};

}  // namespace duo
