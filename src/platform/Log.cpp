/*
 * Hands each line to the terminal, then the file, then the listeners, on the thread that logs it.
 * All of them live in one static Outputs, and the functions that use it hold its mutex throughout,
 * so lines from several threads do not mix. Trouble with the file is caught here and does not
 * reach whoever logs.
 */
#include "platform/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Log {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 512 * 1024;
// With the current file this bounds the log to about 1 MiB.
constexpr std::size_t OLDER_FILES_KEPT = 1;

struct LevelForm {
    std::string_view name;
    spdlog::level::level_enum fileLevel;
};
// Indexed by the number of a Level, so the order must be that of the enum.
constexpr LevelForm LEVEL_FORMS[] = {
    {"info", spdlog::level::info}, {"warning", spdlog::level::warn}, {"error", spdlog::level::err}};

struct Outputs {
    /// Recursive, because a listener may itself log.
    std::recursive_mutex mutex;
    // Empty when the terminal is silenced.
    std::optional<Level> terminalLevel = Level::Warning;
    // The single-threaded kind of sink, which relies on the mutex above.
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> file;
    // Point into living Listener objects, which is why those cannot be copied and take themselves
    // off the list when they die.
    std::vector<const Listener::Callback*> listeners;
};

/// A process has one terminal, and so one log.
Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

void WriteToTerminal(const LevelForm& form, std::string_view line) {
    const std::string text = fmt::format("{}: {}\n", form.name, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void WriteToFile(spdlog::sinks::sink& file, const LevelForm& form, std::string_view line) {
    try {
        file.log({"", form.fileLevel, line});
        // Flushed line by line, so that a crash does not lose the last ones.
        file.flush();
    } catch (const spdlog::spdlog_ex&) {
        // A full disk must not stop the game, and there is nowhere left to record it.
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    const LevelForm& form = LEVEL_FORMS[static_cast<int>(level)];
    if (outputs.terminalLevel && level >= *outputs.terminalLevel) WriteToTerminal(form, line);
    if (outputs.file) WriteToFile(*outputs.file, form, line);
    // Goes by index because a listener may create another one, and the growing vector would
    // invalidate iterators. The new one then hears this line too.
    for (std::size_t index = 0; index < outputs.listeners.size(); ++index) (*outputs.listeners[index])(level, line);
}

void SetFile(const std::string& path) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    // The old file is closed first, so after a failed opening there is none, and the warning below
    // goes to the terminal and the listeners.
    outputs.file.reset();
    if (path.empty()) return;
    try {
        outputs.file = std::make_unique<spdlog::sinks::rotating_file_sink_st>(path, MAX_FILE_BYTES, OLDER_FILES_KEPT);
        outputs.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("Running without a log file: {}", failure.what());
    }
}

void SetTerminalLevel(Level level) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().terminalLevel = level;
}

void SilenceTerminal() {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().terminalLevel.reset();
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(TheOutputs().mutex);
    // The parameter of the same name has been moved from, so `this->` is needed to reach the
    // member.
    TheOutputs().listeners.push_back(&this->callback);
}

Listener::~Listener() {
    // Waits for a line that another thread is delivering, so the callback is not destroyed while
    // it runs there.
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().listeners, &callback);
}

}  // namespace Log
