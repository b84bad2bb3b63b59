#pragma once
// Replaces a file's content atomically: the text goes to a temporary file beside it, is flushed to the
// disk, and is renamed over the old file, so a crash leaves the old content or the new, never a mix. The
// temporary file's name is unique (<file>.tmp-XXXXXX), so two programs saving the same file at once each
// finish their own write, and the last rename wins whole.
#include <filesystem>
#include <string_view>

namespace engine {

// False (with a log line naming `what`) when the file could not be written; the old one then stays.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string_view what);

// Removes the temporary files of this file's saves that a kill cut short. Only those a minute old or more:
// a younger one may be another program's save in progress.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine
