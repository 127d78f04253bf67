/*
 * Collects log lines through a listener, and errors a second time in a list that TakeError
 * shrinks. Whatever is left there at the end fails the test.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

auto Holds(std::string_view part) {
    return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

}  // namespace

LogWatch::LogWatch()
    : listener([this](Log::Level level, std::string_view line) {
          // Lines may come from other threads, hence the lock here and in the readers.
          const std::scoped_lock lock(mutex);
          lines.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {
    Log::SilenceTerminal();
}

LogWatch::~LogWatch() {
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error line: " << error;
}

bool LogWatch::TakeError(std::string_view part) {
    const std::scoped_lock lock(mutex);
    // Removes every matching error, not just the first; `lines` keeps them, so Count still sees
    // them.
    return std::erase_if(errors, Holds(part)) > 0;
}

int LogWatch::Count(std::string_view part) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, Holds(part)));
}

std::vector<std::string> LogWatch::Errors() const {
    const std::scoped_lock lock(mutex);
    return errors;
}
