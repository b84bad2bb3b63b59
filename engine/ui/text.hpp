#pragma once
// Text: a label in the element's rectangle. Words wrap at the rectangle's width (with `wrap`; a line may
// also end after a hyphen inside a word), lines are
// aligned left, centre or right and the block top, middle or bottom. With richText the simple tags of
// rich_text.hpp apply. bestFit shrinks the font (down to minFontSize) until the text fits the rectangle,
// so long translations stay inside their boxes. An outline, when set, is drawn around every glyph.
//
// Labels are not raycast targets by default: a touch on a button's label reaches the button. A LinkClick
// on the same object makes the <link=...> parts clickable.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/pointer_events.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

class TextRenderer;

class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    bool bold = false;
    Align alignment = Align::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float minFontSize = 18;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    void DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) override;
    // An unwrapped line or an outline may run past the rectangle.
    bool DrawsInsideItsRect() const override { return false; }

    // The link under a screen point; empty when none. Laid out from the text and the fonts, whether or
    // not a frame has been drawn.
    std::string LinkAt(glm::vec2 screen);
    // The font size the layout uses (smaller than fontSize when bestFit shrank it).
    float appliedFontSize();

private:
    struct Piece {
        std::string text;
        bool hasColor;
        Color color;
        bool bold;
        std::string link;
        glm::vec2 topLeft;  // local, relative to the rectangle's top-left corner (y downwards)
        glm::vec2 size;
    };
    struct Layout {
        std::string source;
        float requestedSize = -1;
        glm::vec2 box{-1, -1};
        float pixelScale = 0;
        float fontSize = 0;
        std::vector<Piece> pieces;
    };
    void UpdateLayout(TextRenderer& renderer, float pixelScale);
    // Lays out with the installed renderer's fonts (none installed: no layout).
    void UpdateLayout();
    bool LayOut(TextRenderer& renderer, float size, std::vector<Piece>& pieces) const;

    Layout layout_;
};

// Makes a Text's links clickable: calls onLinkClicked with the link's id.
class LinkClick : public Component, public PointerHandler {
public:
    std::function<void(const std::string&)> onLinkClicked;
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
