#pragma once
// Ctrl_MarcadorSumo: the bulb scoreboard, a row of bulbs lit one by one, each in the colour of a won or a
// lost point. Sumo lights the scorer's next bulb on every point; Duel and Slaps use the same board.
//
//   Ctrl_MarcadorSumo& board = MakeMarcadorSumo(panel, "MarcadorArriba", {0, 180}, 3, estilo);
//   board.SetResultado(true);   // the next bulb lights in colorWin
//   board.Reiniciar();          // every bulb back to colorInicio
//
// Choices:
// - A point beyond the last bulb lights nothing (and is logged): the board never reaches outside its row.
// - The board only tints the bulbs; what a bulb looks like is MakeMarcadorSumo's, so a game may also give
//   it images of its own.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_MarcadorSumo : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> lBombillas;  // in lighting order
    engine::Color colorWin = engine::Color::Hex(0xffd23f);
    engine::Color colorLose = engine::Color::Hex(0xe5484d);
    engine::Color colorInicio = engine::Color::Hex(0x4b5570);

    void SetResultado(bool ganado);
    void Reiniciar();

    // The number of bulbs lit since the last Reiniciar.
    int encendidas() const { return iAct; }

private:
    int iAct = 0;
};

// The look of a board built by MakeMarcadorSumo: bulb diameter and gap in canvas pixels, and the colours.
struct EstiloMarcador {
    float diametro = 70;
    float separacion = 24;
    engine::Color colorWin = engine::Color::Hex(0xffd23f);
    engine::Color colorLose = engine::Color::Hex(0xe5484d);
    engine::Color colorInicio = engine::Color::Hex(0x4b5570);
    engine::Color colorMarco = engine::Color::Hex(0x0f1219);  // the socket around each bulb
};

// A row of `numBombillas` round bulbs centred on `at` in `parent` (a UI node), named "Bombilla_<i>"
// from left to right, all in colorInicio; the board is on a node called `name`.
Ctrl_MarcadorSumo& MakeMarcadorSumo(engine::Transform& parent, const std::string& name, glm::vec2 at, int numBombillas,
                                    const EstiloMarcador& estilo = {});

}  // namespace duo
