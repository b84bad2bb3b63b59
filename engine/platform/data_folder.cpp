/*
 * Takes the data folder from the first source that offers one and returns it even if creating it
 * fails, so callers must be ready for writes there to fail.
 */
#include "engine/platform/data_folder.hpp"

#include <cstdlib>

#include <SDL.h>

#include "engine/core/log.hpp"

namespace engine {
namespace fs = std::filesystem;

fs::path ResolveDataFolder(const std::optional<fs::path>& override) {
    fs::path folder;
    // An empty override falls through to the next source, as an empty variable does below.
    if (override && !override->empty()) {
        folder = *override;
    } else if (const char* env = std::getenv("DUO_ARCADE_DATA_DIR"); env && *env) {
        folder = env;
    } else if (char* pref = SDL_GetPrefPath("DuoArcade", "duo-arcade")) {
        folder = pref;
        // SDL allocated the string, so SDL must free it, after the path has copied it.
        SDL_free(pref);
    } else {
        folder = fs::current_path() / "duo-arcade-data";
        Log::Warn("No per-user data folder (", SDL_GetError(), "); using ", folder.string());
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create data folder ", folder.string(), ": ", ec.message());
    return folder;
}

}  // namespace engine
