/*
 * Lays out a label's text and draws it, and finds the link under a point. The text becomes styled
 * spans, then tokens, then lines, and at last pieces: runs of one style with a position and a
 * size. UpdateLayout keeps the pieces in layout_, shrinking the font first if bestFit asks for it,
 * and both DrawGraphic and LinkAt refresh and read that layout, so clicks match what is drawn.
 * Pieces are measured downwards from the rectangle's top-left corner, while the element's plane
 * has y upwards, so both convert.
 */
#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/rich_text.hpp"

namespace engine {
namespace {

// The smallest unit a line is built from: a word or part of one, a single space, or a line break.
// span points into the vector given to Tokenize, which must outlive the tokens.
struct Token {
    std::string text;
    const RichSpan* span;
    bool space;
    bool newline;
};

std::vector<Token> Tokenize(const std::vector<RichSpan>& spans) {
    std::vector<Token> tokens;
    for (const RichSpan& span : spans) {
        std::size_t i = 0;
        while (i < span.text.size()) {
            const char c = span.text[i];
            if (c == '\n') {
                tokens.push_back({"", &span, false, true});
                ++i;
            } else if (c == ' ') {
                tokens.push_back({" ", &span, true, false});
                ++i;
            } else {
                // A word runs to a space or a line break; a hyphen inside it may end a line too, so long
                // compound words wrap instead of shrinking the whole label.
                const std::size_t end = span.text.find_first_of(" \n", i);
                std::size_t stop = end == std::string::npos ? span.text.size() : end;
                // The search starts after the first character, so a leading hyphen stays with its
                // word, as in "-5"; a hyphen at the very end makes no extra token. "well-known"
                // has its hyphen at 4, giving "well-" and then "known".
                const std::size_t hyphen = span.text.find('-', i + 1);
                if (hyphen != std::string::npos && hyphen + 1 < stop) stop = hyphen + 1;
                tokens.push_back({span.text.substr(i, stop - i), &span, false, false});
                i = stop;
            }
        }
    }
    return tokens;
}

}  // namespace

// Fills pieces for one font size and returns whether the text fits the rectangle. The pieces are
// complete even when it does not, so the caller can still draw the last attempt.
bool Text::LayOut(TextRenderer& renderer, float points, std::vector<Piece>& pieces) const {
    pieces.clear();
    const std::vector<RichSpan> spans = richText ? ParseRichText(text) : std::vector<RichSpan>{{text, {}, false, ""}};
    const std::vector<Token> tokens = Tokenize(spans);
    const glm::vec2 box = rectMax() - rectMin();
    const float lineHeight = renderer.LineHeight(points, bold) * lineSpacing;

    // Greedy lines of tokens.
    std::vector<std::vector<const Token*>> lines(1);
    float lineWidth = 0;
    bool fits = true;
    for (const Token& token : tokens) {
        if (token.newline) {
            lines.emplace_back();
            lineWidth = 0;
            continue;
        }
        const float width = renderer.Measure(token.text, points, bold || token.span->bold).x;
        // Only a visible token starts a new line: with a box 100 wide, a line of 70 and a word of
        // 40 make 110, so the word moves down. Spaces left at the end of the old line are removed,
        // or they would push centred and right-aligned text to the left.
        if (wrap && !token.space && !lines.back().empty() && lineWidth + width > box.x) {
            while (!lines.back().empty() && lines.back().back()->space) lines.back().pop_back();
            lines.emplace_back();
            lineWidth = 0;
        }
        if (token.space && lines.back().empty() && lines.size() > 1) continue;  // no leading space on a wrapped line
        lines.back().push_back(&token);
        lineWidth += width;
        // A word wider than the box never fits; without wrapping, neither does a line that runs past it.
        if (width > box.x || (!wrap && !token.space && lineWidth > box.x)) fits = false;
    }

    // Merge runs of one style into pieces and place them.
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The half unit of tolerance keeps a rounding difference from counting as an overflow.
    if (blockHeight > box.y + 0.5f) fits = false;
    float top = 0;
    if (verticalAlignment == VerticalAlign::Middle) top = (box.y - blockHeight) * 0.5f;
    if (verticalAlignment == VerticalAlign::Bottom) top = box.y - blockHeight;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::vector<Piece> linePieces;
        for (const Token* token : lines[l]) {
            const RichSpan& s = *token->span;
            if (!linePieces.empty()) {
                Piece& last = linePieces.back();
                // Neighbours of equal weight, link and colour join into one piece, which is then
                // measured and drawn as a whole instead of word by word.
                if (last.bold == (bold || s.bold) && last.link == s.link && last.hasColor == s.color.has_value() &&
                    (!s.color || last.color == *s.color)) {
                    last.text += token->text;
                    continue;
                }
            }
            linePieces.push_back({token->text, s.color.has_value(), s.color.value_or(Color::White()), bold || s.bold,
                                  s.link, {0, 0}, {0, 0}});
        }
        float width = 0;
        for (Piece& piece : linePieces) {
            piece.size = renderer.Measure(piece.text, points, piece.bold);
            width += piece.size.x;
        }
        float x = 0;
        if (alignment == Align::Center) x = (box.x - width) * 0.5f;
        if (alignment == Align::Right) x = box.x - width;
        // Extra line spacing is split above and below the glyphs: a font height of 40 with
        // lineSpacing 1.5 gives lines of 60 and an offset of 10.
        const float y = top + lineHeight * static_cast<float>(l) + (lineHeight - renderer.LineHeight(points, bold)) * 0.5f;
        for (Piece& piece : linePieces) {
            piece.topLeft = {x, y};
            x += piece.size.x;
            pieces.push_back(std::move(piece));
        }
    }
    return fits;
}

void Text::UpdateLayout(TextRenderer& renderer, float pixelScale) {
    const glm::vec2 box = rectMax() - rectMin();
    if (layout_.source == text && layout_.requestedSize == fontSize && layout_.box == box && layout_.pixelScale == pixelScale)
        return;
    layout_.source = text;
    layout_.requestedSize = fontSize;
    layout_.box = box;
    layout_.pixelScale = pixelScale;
    float points = fontSize;
    // LayOut runs before the other conditions, so the pieces always belong to the final size. From
    // 19 with a minimum of 18 the next step is 18, not 17; at the minimum the loop ends whether or
    // not the text fits.
    while (!LayOut(renderer, points, layout_.pieces) && bestFit && points > minFontSize)
        points = std::max(minFontSize, points - 2);
    layout_.fontSize = points;
}

void Text::UpdateLayout() {
    RenderSystem* system = Engine::Current().FindService<RenderSystem>();
    // Without a ready renderer the layout stays as it was, so a label never laid out reports a
    // font size of 0.
    if (system && system->text().ready()) UpdateLayout(system->text(), system->target().pixelScale());
}

float Text::appliedFontSize() {
    UpdateLayout();
    return layout_.fontSize;
}

void Text::DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) {
    if (!context.text || !context.text->ready() || text.empty()) return;
    UpdateLayout(*context.text, context.pixelScale);
    const Color base = EffectiveColor(color, groupAlpha);
    if (base.a <= 0) return;
    const glm::vec2 origin{rectMin().x, rectMax().y};  // the rectangle's top-left corner
    const auto quad = [&](glm::vec2 topLeft, glm::vec2 extent, glm::vec2 corners[4]) {
        // lo is the bottom-left corner: a piece 10 below the top and 40 high starts 50 under the
        // origin.
        const glm::vec2 lo = origin + glm::vec2(topLeft.x, -topLeft.y - extent.y);
        corners[0] = Apply(map, lo);
        corners[1] = Apply(map, lo + glm::vec2(extent.x, 0));
        corners[2] = Apply(map, lo + extent);
        corners[3] = Apply(map, lo + glm::vec2(0, extent.y));
    };
    for (const Piece& piece : layout_.pieces) {
        glm::vec2 corners[4];
        if (outlineWidth > 0) {
            if (const TextRun* run = context.text->Run(piece.text, layout_.fontSize, piece.bold, outlineWidth)) {
                // The outline goes down first so the glyphs cover it, and starts outlineWidth
                // further up and left, leaving room for its border.
                quad(piece.topLeft - glm::vec2(outlineWidth), run->size, corners);
                Color outline = outlineColor;
                outline.a *= base.a;
                context.list.AddTexturedQuad(corners, run->texture, outline);
            }
        }
        if (const TextRun* run = context.text->Run(piece.text, layout_.fontSize, piece.bold)) {
            quad(piece.topLeft, run->size, corners);
            Color tint = piece.hasColor ? piece.color : base;
            // A colour from a tag replaces the label's own, but the label's opacity still applies,
            // so tagged words fade with the rest.
            if (piece.hasColor) tint.a *= base.a;
            context.list.AddTexturedQuad(corners, run->texture, tint);
        }
    }
}

std::string Text::LinkAt(glm::vec2 screen) {
    UpdateLayout();
    const Affine2 map = LocalToScreen();
    // A label scaled to nothing has no inverse map and can't be hit.
    if (std::abs(glm::determinant(map)) < 1e-9f) return {};
    const glm::vec2 local = Apply(glm::inverse(map), screen);
    const glm::vec2 fromTopLeft{local.x - rectMin().x, rectMax().y - local.y};
    for (const Piece& piece : layout_.pieces) {
        if (piece.link.empty()) continue;
        const glm::vec2 lo = piece.topLeft, hi = piece.topLeft + piece.size;
        if (fromTopLeft.x >= lo.x && fromTopLeft.x <= hi.x && fromTopLeft.y >= lo.y && fromTopLeft.y <= hi.y)
            return piece.link;
    }
    return {};
}

void LinkClick::OnPointerClick(const PointerEventData& event) {
    Text* label = gameObject().GetComponent<Text>();
    if (!label || !onLinkClicked) return;
    // The id is a copy, so the handler may change the label's text.
    const std::string link = label->LinkAt(event.position);
    if (!link.empty()) onLinkClicked(link);
}

}  // namespace engine
