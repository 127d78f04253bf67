#include "platform/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>
#include <glib.h>

#include <sys/wait.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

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

/// Starts the opener on the address. Empty, having said why, when it could not.
std::optional<GPid> Spawn(const std::string& address) {
    if (!HasOpener()) {
        Refuse(address, fmt::format("there is no {} (Debian's package xdg-utils has it)", OPENER));
        return std::nullopt;
    }
    std::string program = OPENER, argument = address;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    GPid opener = 0;
    GError* error = nullptr;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    if (g_spawn_async(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &opener, &error)) return opener;
    Refuse(address, error->message);
    g_error_free(error);
    return std::nullopt;
}

/// How often a watcher looks whether its opener has ended.
constexpr auto WATCH_INTERVAL = std::chrono::milliseconds(100);

/// Waits for an opener to end, and says so if it failed, unless it is told to stop first.
void Watch(const std::stop_token& stop, GPid opener, const std::string& address) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(opener, &status, WNOHANG)) == 0) {
        if (wake.wait_for(lock, stop, WATCH_INTERVAL, [&] { return stop.stop_requested(); })) return;
    }
    if (ended == opener && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        Refuse(address, fmt::format("{} failed; is there a browser or viewer for it?", OPENER));
    }
}

/// Each opener started is watched by a thread of its own, since it may run as long as the browser that it starts. The
/// threads stop and are joined when this goes, so that none of them logs once the game has ended. An opener that is
/// still running then is left to the system.
class Openers {
public:
    bool Open(const std::string& address) {
        const std::optional<GPid> opener = Spawn(address);
        if (!opener) return false;
        std::erase_if(watchers, [](const Watcher& watcher) { return watcher.done->load(); });
        auto done = std::make_shared<std::atomic<bool>>(false);
        watchers.push_back({done, std::jthread([opener = *opener, address, done](const std::stop_token& stop) {
                                Watch(stop, opener, address);
                                *done = true;
                            })});
        return true;
    }

private:
    struct Watcher {
        std::shared_ptr<std::atomic<bool>> done;
        std::jthread thread;
    };
    std::vector<Watcher> watchers;
};

class SdlDesktop final : public Desktop {
public:
    bool OpenUrl(const std::string& url) override {
        return IsWebAddress(url) ? openers.Open(url) : Refuse(url, "it is not a web address");
    }

    bool OpenFile(const std::string& path) override {
        return files::Exists(path) ? openers.Open(FileUri(path)) : Refuse(path, "there is no such file");
    }

    bool CopyToClipboard(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }

private:
    Openers openers;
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
