#include "games/pinball/pinball_pads.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/pinball/pinball_symbols.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

using engine::Color;
using glm::vec2;

// A pad in white (the image's tint colours it): a ring, a flipper pointing up and across from the
// side of the screen it sits on (`across` +1: pointing right), and its side's symbol.
engine::SpriteRef PadSprite(Side side, float across) {
    const std::string name = std::string("pinball_pad_") + (side == Side::Top ? "top" : "bottom") +
                             (across > 0 ? "_right" : "_left");
    return engine::MakeSprite(name, 1, [side, across](engine::SpritePainter& p) {
        const Color white = Color::White();
        p.Circle({0, 0}, 0.5f, white.WithAlpha(0.35f));
        p.Ring({0, 0}, 0.47f, 0.04f, white);
        const vec2 pivot{-0.22f * across, -0.06f};
        const vec2 tip{0.2f * across, 0.12f};
        const vec2 arm = glm::normalize(tip - pivot);
        const vec2 n{-arm.y, arm.x};
        const std::vector<vec2> plate{pivot - 0.09f * n, tip - 0.04f * n, tip + 0.04f * n, pivot + 0.09f * n};
        p.Polygon(plate, white);
        p.Circle(pivot, 0.09f, white);
        p.Circle(tip, 0.04f, white);
        pinball::PaintSideSymbol(p, {0, -0.27f}, side, 0.12f, white);
    });
}

}  // namespace

engine::Image& MakeFlipperPad(engine::Transform& hud, float side, bool left, vec2 at) {
    const bool top = side > 0;
    const std::string name = std::string("BtnPalanca") + (top ? "Arriba" : "Abajo") + (left ? "Izq" : "Der");
    engine::Image& pad = ui::MakePanel(hud, name, at, {kPadSize, kPadSize}, palette::kInk, 0);
    // The flipper on the left of the screen points right; the top pads are drawn for the top player,
    // who sees them turned half a turn.
    const float across = (left ? 1.0f : -1.0f) * (top ? -1.0f : 1.0f);
    pad.sprite = PadSprite(top ? Side::Top : Side::Bottom, across);
    pad.color = (top ? palette::kTop : palette::kBottom).WithAlpha(0.28f);
    if (top) TopSide(pad.gameObject(), SoloView::Hidden);
    return pad;
}

}  // namespace duo
