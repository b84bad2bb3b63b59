#pragma once
// Reads a whole data file, provided it is a regular one. A FIFO, a device or a folder at that path is
// reported instead of read, so that nothing another program put there can block the start.
#include <filesystem>
#include <string>

namespace engine {

struct FileContent {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string text;    // the bytes of the file, when Read
    std::string reason;  // why it could not be read (the system's words), when Unreadable
};

FileContent ReadRegularFile(const std::filesystem::path& file);

}  // namespace engine
