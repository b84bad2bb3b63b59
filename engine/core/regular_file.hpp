#pragma once
// Data files are used only when they are regular files. A FIFO, a device or a folder at that path is
// reported instead of opened, so that nothing another program put there can block the game.
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

struct FileContent {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string text;    // the bytes of the file, when Read
    std::string reason;  // why it could not be read (the system's words), when Unreadable
};

// Reads the whole file.
FileContent ReadRegularFile(const std::filesystem::path& file);

// Opens the file to append to, made if missing; null, with the system's reason in `whyNot`, otherwise.
std::FILE* AppendToRegularFile(const std::filesystem::path& file, std::string& whyNot);

}  // namespace engine
