#pragma once
// The symbol each colour carries on its tile, so the six colours stay apart for colour-blind players:
// 1 circle, 2 triangle, 3 square, 4 cross, 5 star, 6 heart. Drawn about 64 local units across, the face of
// a tile cube being 116.
namespace engine {
class ShapeRenderer;
}

namespace duo {

// Sets the shape of `forma` to the symbol of colour `valor` (1 to 6); other values leave it alone.
void PintarSimbolo(engine::ShapeRenderer& forma, int valor);

}  // namespace duo
