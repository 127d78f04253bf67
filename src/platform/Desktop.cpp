#include "platform/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>
#include <glib.h>

#include <filesystem>
#include <memory>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

bool Refuse(std::string_view address, std::string_view reason) {
    Log::Warning("Cannot open {}: {}", address, reason);
    return false;
}

/// What SDL hands addresses to. It starts it out of sight, and so would report success without it.
constexpr const char* OPENER = "xdg-open";

bool HasOpener() {
    const std::unique_ptr<char, decltype(&g_free)> path(g_find_program_in_path(OPENER), g_free);
    return path != nullptr;
}

bool Open(const std::string& address) {
    if (!HasOpener()) return Refuse(address, fmt::format("there is no {} (Debian's package xdg-utils has it)", OPENER));
    return SDL_OpenURL(address.c_str()) == 0 || Refuse(address, SDL_GetError());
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
