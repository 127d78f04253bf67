#include "platform/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>
#include <glib.h>

#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

bool Refuse(std::string_view address, std::string_view reason) {
    Log::Warning("Cannot open {}: {}", address, reason);
    return false;
}

constexpr const char* OPENER = "xdg-open";

bool HasOpener() {
    const std::unique_ptr<char, decltype(&g_free)> path(g_find_program_in_path(OPENER), g_free);
    return path != nullptr;
}

/// The opener may run as long as the browser that it starts, so a thread of its own waits for it to say how it ended.
void ReportFailureOf(GPid opener, const std::string& address) {
    std::thread([opener, address] {
        int status = 0;
        if (waitpid(opener, &status, 0) != opener || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return;
        Refuse(address, fmt::format("{} failed; is there a browser or viewer for it?", OPENER));
    }).detach();
}

bool Open(const std::string& address) {
    if (!HasOpener()) return Refuse(address, fmt::format("there is no {} (Debian's package xdg-utils has it)", OPENER));
    std::string program = OPENER, argument = address;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    GPid opener = 0;
    GError* error = nullptr;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    if (!g_spawn_async(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &opener, &error)) {
        const std::string reason = error->message;
        g_error_free(error);
        return Refuse(address, reason);
    }
    ReportFailureOf(opener, address);
    return true;
}

class SdlDesktop final : public Desktop {
public:
    bool OpenUrl(const std::string& url) override {
        return IsWebAddress(url) ? Open(url) : Refuse(url, "it is not a web address");
    }

    bool OpenFile(const std::string& path) override {
        return files::Exists(path) ? Open(FileUri(path)) : Refuse(path, "there is no such file");
    }

    bool CopyToClipboard(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
};

}  // namespace

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

std::string FileUri(const std::string& path) {
    const std::string absolute = std::filesystem::absolute(path);
    const std::unique_ptr<char, decltype(&g_free)> escaped(g_uri_escape_string(absolute.c_str(), "/", FALSE), g_free);
    return std::string("file://") + escaped.get();
}

std::unique_ptr<Desktop> OpenDesktop() {
    return std::make_unique<SdlDesktop>();
}

}  // namespace platform
