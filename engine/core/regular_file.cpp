/*
 * Opens files for reading or appending, but accepts regular files only, and gives failures back as
 * a status or a text rather than throwing. Both functions open first and then examine the open
 * descriptor, so the check holds for the very file in use even if the path changes meanwhile.
 */
#include "engine/core/regular_file.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FileContent ReadRegularFile(const std::filesystem::path& file) {
    // Non-blocking, so that opening a FIFO answers at once instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist gets its own status, so callers can tell it from one that
        // cannot be read.
        if (errno == ENOENT) return {FileContent::Status::Missing, {}, {}};
        return {FileContent::Status::Unreadable, {}, std::strerror(errno)};
    }
    FileContent content{FileContent::Status::Read, {}, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        content = {FileContent::Status::Unreadable, {}, std::strerror(errno)};
    } else if (!S_ISREG(info.st_mode)) {
        // A directory also ends here, since opening one for reading succeeds.
        content = {FileContent::Status::Unreadable, {}, "not a regular file"};
    } else {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the read before any data came, so it is simply repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // Replaces the whole result, so text read before the error is dropped rather than
                // passed on as a complete file.
                content = {FileContent::Status::Unreadable, {}, std::strerror(errno)};
                break;
            }
            if (n == 0) break;
            content.text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return content;
}

std::FILE* AppendToRegularFile(const std::filesystem::path& file, std::string& whyNot) {
    // Non-blocking: opening a FIFO to write waits for a reader otherwise (and fails with ENXIO without one).
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        whyNot = errno == ENXIO ? "not a regular file" : std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        // errno is read before close, which may change it.
        whyNot = known ? "not a regular file" : std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    // On success the stream owns the descriptor, and the caller's fclose closes both; on failure
    // it must be closed here.
    std::FILE* stream = ::fdopen(fd, "a");
    if (!stream) {
        whyNot = std::strerror(errno);
        ::close(fd);
    }
    return stream;
}

}  // namespace engine
