#pragma once

#include <optional>
#include <string>
#include <string_view>

/// File operations. Those that cannot be done throw `platform::FileError`.
namespace platform::files {

bool Exists(const std::string& path);
/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// Writes a temporary file, flushes it and renames it, so that a kill or a full disk leaves the old file whole.
void WriteAtomically(const std::string& path, std::string_view bytes);
/// The same without waiting for the disk. A kill still leaves one whole file; a power cut may leave the old one.
void WriteAtomicallyUnflushed(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);
/// Renames an unreadable file to `<path>.damaged`, so that what replaces it destroys nothing.
void SetAsideAsDamaged(const std::string& path);
void CreateFolder(const std::string& path);
/// Removes a file, or a folder with all that is in it. Nothing happens when there is none.
void Remove(const std::string& path);

}  // namespace platform::files
