#pragma once
// FingerRings: draws each visible virtual finger over everything else, so a player at the keys or a
// controller sees where their finger is. A ring in the player's colour around a dark edge, which stands
// out on light and dark tables alike, with the player's symbol in the middle for players who cannot tell
// the colours apart; the symbol marks the exact point that touches. A pressed finger's ring is smaller
// and filled, as a fingertip flattens on glass. The top player's symbol is turned to face them.
#include <array>
#include <limits>

#include "engine/core/color.hpp"
#include "engine/core/frame_system.hpp"
#include "engine/render/render_registry.hpp"

namespace engine {

class Engine;

enum class FingerSymbol { Triangle, Square };

struct FingerLook {
    Color color;
    FingerSymbol symbol;
};

class FingerRings : public EngineService, public ScreenLayer {
public:
    static constexpr float kRadius = 64;  // logical pixels, to the ring's outer edge
    static constexpr float kPressedRadius = 54;

    // The looks of the bottom player's finger and the top player's.
    FingerRings(Engine& engine, std::array<FingerLook, 2> looks);
    ~FingerRings() override;

    int layerOrder() const override { return std::numeric_limits<int>::max(); }
    void DrawLayer(RenderContext& context) override;

private:
    Engine& engine_;
    std::array<FingerLook, 2> looks_;
};

}  // namespace engine
