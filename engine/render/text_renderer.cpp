/*
 * Renders text through SDL_ttf into textures and caches them, along with the opened fonts. Sizes
 * come in logical units, are rounded to output pixels for the fonts and cache keys, and go back to
 * logical units in the results. Run looks up or makes a texture and marks it as used, and
 * EndFrame, to be called once per frame, drops those unused for too long. If the constructor fails
 * to start the library or find both fonts, no font is ever opened and Run returns null.
 */
#include "engine/render/text_renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/render_target.hpp"

namespace engine {
namespace {
constexpr std::uint64_t kKeepFrames = 150;  // about five seconds at 30 frames per second
}  // namespace

TextRenderer::TextRenderer(RenderTarget& target, const std::filesystem::path& fontFolder)
    : target_(target), regular_(fontFolder / "DejaVuSans.ttf"), bold_(fontFolder / "DejaVuSans-Bold.ttf") {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Text disabled: SDL_ttf did not start: ", TTF_GetError());
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(regular_, ec) || !std::filesystem::exists(bold_, ec)) {
        Log::Error("Text disabled: fonts missing in ", fontFolder.string());
        return;
    }
    ready_ = true;
}

TextRenderer::~TextRenderer() {
    // The textures belong to the target, which must therefore still exist here.
    for (auto& [key, cached] : runs_) target_.DestroyTexture(cached.run.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

int TextRenderer::PixelSize(float fontSize) const {
    // Rounded to the nearest pixel but never below 1: size 12 at scale 1.5 opens the font at 18
    // pixels.
    return std::max(1, static_cast<int>(std::lround(fontSize * target_.pixelScale())));
}

TTF_Font* TextRenderer::Font(float fontSize, bool bold, float outline) {
    if (!ready_) return nullptr;
    const int pixels = PixelSize(fontSize);
    const int outlinePixels = static_cast<int>(std::lround(outline * target_.pixelScale()));
    // The outline is a setting of the opened font, so each outline width needs a font of its own;
    // changing a shared one would alter other text.
    const auto key = std::make_tuple(pixels, bold, outlinePixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixels);
    if (!font) {
        Log::Error("Font not opened: ", TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    fonts_[key] = font;
    return font;
}

glm::vec2 TextRenderer::Measure(std::string_view utf8, float fontSize, bool bold) {
    TTF_Font* font = Font(fontSize, bold, 0);
    // Empty text has no width but keeps the height of a line; without a font both are 0.
    if (!font || utf8.empty()) return {0, font ? LineHeight(fontSize, bold) : 0};
    int width = 0, height = 0;
    // The copy into a string adds the terminating zero that the library needs and a string view
    // may lack.
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height);
    const float scale = target_.pixelScale();
    return {static_cast<float>(width) / scale, static_cast<float>(height) / scale};
}

float TextRenderer::LineHeight(float fontSize, bool bold) {
    TTF_Font* font = Font(fontSize, bold, 0);
    // Without a font, an estimate of 1.2 times the size keeps layouts from collapsing.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) / target_.pixelScale() : fontSize * 1.2f;
}

// The result points into the cache, so it must not be kept past EndFrame, which may erase the
// entry.
const TextRun* TextRenderer::Run(std::string_view utf8, float fontSize, bool bold, float outline) {
    if (utf8.empty()) return nullptr;
    const int outlinePixels = static_cast<int>(std::lround(outline * target_.pixelScale()));
    // The key holds pixel sizes, so after a change of scale text is rendered anew and the old runs
    // simply age out.
    RunKey key{std::string(utf8), PixelSize(fontSize), bold, outlinePixels};
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.run;
    }
    TTF_Font* font = Font(fontSize, bold, outline);
    if (!font) return nullptr;
    // The text is rendered white and the key holds no colour, so one run serves text of any
    // colour, which has to be applied when drawing.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    const float scale = target_.pixelScale();
    // The size is read from the surface, so this must come before it is freed.
    TextRun run{target_.CreateTexture(surface),
                {static_cast<float>(surface->w) / scale, static_cast<float>(surface->h) / scale}};
    SDL_FreeSurface(surface);
    auto [it, inserted] = runs_.emplace(std::move(key), CachedRun{run, frame_});
    return &it->second.run;
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = runs_.begin(); it != runs_.end();) {
        // A run last used in frame 10 survives up to frame 160 and goes at 161, when the
        // difference is 151.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            target_.DestroyTexture(it->second.run.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
