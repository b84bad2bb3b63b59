/*
 * Splits marked-up text into spans of uniform colour, weight and link. Each kind of tag keeps its
 * own nesting state, so tags may overlap: in "<b>x<color=#FF0000>y</b>z", x is bold, y bold and
 * red, z only red. Text gathers in a buffer that is flushed as a span whenever a tag changes the
 * state.
 */
#include "engine/ui/rich_text.hpp"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

// Takes # with six digits, or eight to include alpha. "#FF8000" gives 1, about 0.5 and 0, with
// alpha 1.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    for (char c : hex.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const auto channel = [&](std::size_t at) {
        return static_cast<float>(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)) / 255.0f;
    };
    return Color(channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f);
}

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> spans;
    // The bottom entry means no colour and is never popped, so back() stays valid. `links` works
    // the same way.
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = 0;
    std::vector<std::string> links{""};
    std::string current;

    // Must run before the state changes, or the buffered text would take on the new style. Empty
    // text makes no span.
    const auto flush = [&] {
        if (current.empty()) return;
        spans.push_back({current, colors.back(), boldDepth > 0, links.back()});
        current.clear();
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    if (auto color = ParseHexColor(tag.substr(6))) {
                        flush();
                        colors.push_back(color);
                    } else {
                        known = false;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b" && boldDepth > 0) {
                    flush();
                    --boldDepth;
                } else if (tag.starts_with("link=")) {
                    flush();
                    std::string_view id = tag.substr(5);
                    // The size check keeps a lone quote from counting as both ends.
                    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
                    links.emplace_back(id);
                } else if (tag == "/link" && links.size() > 1) {
                    flush();
                    links.pop_back();
                } else {
                    // A malformed colour, a stray closing tag or an unknown name stays in the text
                    // as written.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is taken, so a tag inside a rejected one is still found: "<<b>hi"
        // gives a plain "<" and then a bold "hi".
        current += text[i++];
    }
    // Tags left open simply last to the end of the text.
    flush();
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // Uses the same parser, so rejected tags remain in the plain text too.
    for (const RichSpan& span : ParseRichText(text)) plain += span.text;
    return plain;
}

}  // namespace engine
