#pragma once
// TextRenderer: text as textures, through SDL_ttf with DejaVu Sans (regular and bold; Latin, Cyrillic and
// the other scripts of our eight languages). A run of text is rendered once in white at the output's
// pixel size, so it stays crisp when the logical screen is scaled, and is tinted by vertex colour when
// drawn. Runs not drawn for a few seconds are freed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class RenderTarget;

struct TextRun {
    TextureId texture = 0;
    glm::vec2 size{0, 0};  // logical pixels
};

class TextRenderer {
public:
    TextRenderer(RenderTarget& target, const std::filesystem::path& fontFolder);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool ready() const { return ready_; }
    // Width and height of a single line, in logical pixels.
    glm::vec2 Measure(std::string_view utf8, float fontSize, bool bold);
    float LineHeight(float fontSize, bool bold);
    // The texture of a single line; `outline` (logical pixels) draws the glyphs' outline instead.
    const TextRun* Run(std::string_view utf8, float fontSize, bool bold, float outline = 0);
    // Call once a frame: frees the runs that have not been drawn lately.
    void EndFrame();

private:
    TTF_Font* Font(float fontSize, bool bold, float outline);
    int PixelSize(float fontSize) const;

    struct CachedRun {
        TextRun run;
        std::uint64_t lastUsed;
    };
    using RunKey = std::tuple<std::string, int, bool, int>;

    RenderTarget& target_;
    std::filesystem::path regular_, bold_;
    bool ready_ = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::map<RunKey, CachedRun> runs_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
