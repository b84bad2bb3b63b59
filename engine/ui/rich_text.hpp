#pragma once
// Simple rich text: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <b> ... </b> and
// <link=ID> ... </link>. Tags nest; anything else, a malformed tag included, stays as plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

struct RichSpan {
    std::string text;
    std::optional<Color> color;  // none: the widget's colour
    bool bold = false;
    std::string link;            // empty: not a link
};

std::vector<RichSpan> ParseRichText(std::string_view text);
// The text without its tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
