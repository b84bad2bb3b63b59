#pragma once
// Ctrl_MatrizMagic: one player's 5 x 5 board of one hole and 24 coloured tiles. A move slides a tile next
// to the hole into it: the tile's animator slides its cube for 0.3 s (scaled time), then the two cells
// swap values, both tiles come back to rest and the completion test runs. Moves are refused while the
// match is not running and while the board is already moving, so each board makes one move at a time
// while both boards can move at once.
//
// Set-up, when it awakes (before any Start): the 3D cubes (es3D), who plays it (controladoCPU: board 1
// against the computer), the grid of its tiles, and the shuffle. The controller copies board 2's layout
// to board 1 in its own set-up, which comes after.
//
// Taps and swipes reach it through its SwipeDetector, which makes one move at the most per gesture.
#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "games/magicbox/ctrl_cuadrado.hpp"
#include "games/magicbox/magic_board.hpp"
#include "games/magicbox/magic_grid.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_GameMagic;
class IA_MagicBox;

class Ctrl_MatrizMagic : public engine::Component, public MagicBoard {
public:
    static constexpr float kDuracionMovimiento = 0.3f;
    static constexpr float kVolumenMovimiento = 0.5f;
    // Cube spacing of a 3D board, in the board's local units.
    static constexpr float kPasoCubo = 128;

    MagicGrid<engine::Ref<Ctrl_Cuadrado>> matrizCuadrados{5, 5};
    engine::Ref<engine::GameObject> goMatriz;
    engine::Ref<Ctrl_GameMagic> ctrlGame;
    int numJugador = 1;
    bool controladoCPU = false;
    engine::Ref<IA_MagicBox> iaMagicBox;
    bool moviendo = false;
    bool es3D = false;
    engine::PrefabRef pfCubo3D;

    int numColumnas() const override { return matrizCuadrados.numColumnas(); }
    int numFilas() const override { return matrizCuadrados.numFilas(); }

    void ClickCuadrado(int posX, int posY);
    void Swipe(int movX, int movY) override;
    void IntercambiasPosiciones(int posX1, int posY1, int posX2, int posY2);
    int ObtValorPos(int posX, int posY) const override;
    bool PosicionVacia(int posX, int posY) const { return ObtValorPos(posX, posY) == 0; }
    void ComprobarFin();
    void CopiarMatriz(const Ctrl_MatrizMagic& matrizCopiar);
    void AleatorizarMatriz();
    void IniciarMatriz3D();
    void IniciarIA();

protected:
    void Awake() override;

private:
    engine::Co EsperarYCambiar(int posX1, int posY1, int posX2, int posY2, int valor1, int valor2);
    void SetValorPos(int posX, int posY, int valor);
};

}  // namespace duo
