/*
 * Saves a file in a fixed order: create a temporary, write, sync, rename, sync the folder. The
 * target's name is touched by the rename alone, so a failure before it removes the temporary and
 * leaves the old content. A killed process cannot clean up after itself, so a second function
 * finds such leftovers by name and age, using the same suffix.
 */
#include "engine/platform/atomic_file.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr const char* kTemporarySuffix = ".tmp-";

// A write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at offset 4
// with 6 left. On failure errno is left set for the caller's log line.
bool WriteAll(int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A return of zero sets no errno, so one is supplied here; looping on instead might never
        // end.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string_view what) {
    // In the same folder as the file, so that the rename never crosses file systems.
    std::string temp = file.string() + kTemporarySuffix + "XXXXXX";
    // The six X are replaced in place, so `temp` holds the real name from here on.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error(what, " not saved: cannot create a temporary file beside ", file.string(), ": ", std::strerror(errno));
        return false;
    }
    // mkostemp makes the file readable by its owner only; data files keep the mode they always had.
    const bool complete = ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept now because close may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    // The rename runs only after a complete write, so errno is the rename's own when `complete` is
    // true.
    if (!complete || ::rename(temp.c_str(), file.c_str()) != 0) {
        Log::Error(what, " not saved to ", file.string(), ": ", std::strerror(complete ? errno : writeError));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string prefix = file.filename().string() + kTemporarySuffix;
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // For settings.json the prefix "settings.json.tmp-" has 18 characters, so only names of
        // exactly 24 go on.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        std::error_code entryError;
        // A failed last_write_time returns the earliest possible time, which would pass as old;
        // the error test after it prevents a removal on that basis.
        if (entry.is_regular_file(entryError) && entry.last_write_time(entryError) < oldest && !entryError)
            fs::remove(entry.path(), entryError);
    }
}

}  // namespace engine
