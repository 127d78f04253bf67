#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

/// Keeps the log's lines, and fails the test at its end for each error line that nobody took.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Whether an error line held `part`. Those that did count as expected.
    bool TakeError(std::string_view part);
    /// How many lines, of any level, held `part`.
    int Count(std::string_view part) const;
    /// The error lines that nobody has taken yet.
    std::vector<std::string> Errors() const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Log::Listener listener;
};
