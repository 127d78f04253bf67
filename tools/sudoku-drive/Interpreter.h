#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

#include "app/HeadlessApp.h"
#include "platform/Json.h"
#include "platform/Log.h"

/// Runs the game by commands, one a line, and answers each with one line of JSON. See docs/drive.md.
class Interpreter {
public:
    explicit Interpreter(const HeadlessOptions& options);

    /// Returns at the end of the input. A `FatalError` is answered like any failure, and then goes on up.
    void Run(std::istream& input, std::ostream& output);

private:
    /// Returns what the command adds to its answer.
    Json Execute(const std::string& line);
    void Answer(std::ostream& output, bool ok, const Json& additions);

    std::mutex errorsMutex;
    std::vector<std::string> errors;
    Log::Listener errorListener;
    platform::ManualClock clock;
    HeadlessApp app;
};
