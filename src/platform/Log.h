#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The game's log. Safe to call from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes every line to a file of bounded size. An empty path closes the file.
void SetFile(const std::string& path);

/// The least level that reaches the terminal: warnings, unless this is called.
void SetTerminalLevel(Level level);
void SilenceTerminal();

/// Hears every line for as long as it lives, on the thread that logs it.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback;
};

}  // namespace Log
