/*
 * Wraps POSIX and `std::filesystem` calls and turns their errors into `FileError`. `WriteFile`
 * does the writing for both `Replace` and `Append`, which differ in the open flag. Inside, errors
 * travel as `std::error_code`, so that `Replace` can clean up before `Fail` throws.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/Descriptor.h"
#include "platform/Errors.h"

namespace platform::files {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr std::size_t READ_CHUNK_BYTES = 64 * 1024;

enum class Flush { No, Yes };

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The default reason is taken from errno at the moment of the call, so use it only straight after
// the system call that failed.
[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code reason = LastError()) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, reason.message()));
}

std::error_code WriteFile(const std::string& path, int openFlags, std::string_view bytes, Flush flush) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | openFlags, NEW_FILE_MODE));
    if (!file.IsOpen()) return LastError();
    // `write` may take fewer bytes than offered: if 4 of 10 go out, the next round offers the
    // other 6. A call interrupted by a signal (EINTR) is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return flush == Flush::Yes && fsync(file.Number()) != 0 ? LastError() : std::error_code();
}

void Replace(const std::string& path, std::string_view bytes, Flush flush) {
    // The temporary file lies in the same folder, hence normally on the same file system, which
    // `rename` needs. Its name is fixed for each path, so two writes of one path must not overlap.
    const std::string temporary = path + ".tmp";
    std::error_code error = WriteFile(temporary, O_TRUNC, bytes, flush);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (!error) return;
    // `error` already holds the reason, so whatever `unlink` does to errno cannot hide it.
    unlink(temporary.c_str());
    Fail("write", path, error);
}

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // Only a missing file, or a path that leads through something other than a folder, counts as
    // nothing. A refused permission, for one, throws.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0) Fail("read", path);

    std::string bytes;
    // The size is only a hint for the allocation. The loop reads until `read` returns 0, so a file
    // that grows meanwhile still fits.
    bytes.reserve(facts.st_size);
    char chunk[READ_CHUNK_BYTES];
    while (const ssize_t count = read(file.Number(), chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, Flush::Yes);
}

void WriteAtomicallyUnflushed(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, Flush::No);
}

void Append(const std::string& path, std::string_view bytes) {
    if (const std::error_code error = WriteFile(path, O_APPEND, bytes, Flush::No)) Fail("write", path, error);
}

void SetAsideAsDamaged(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(path, path + ".damaged", error);
    if (error) Fail("set aside", path, error);
}

// A folder that already exists is no error, and missing parents are created too.
void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create the folder", path, error);
}

void Remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Fail("remove", path, error);
}

}  // namespace platform::files
