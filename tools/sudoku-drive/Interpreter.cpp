/*
 * Reads commands line by line, carries each out on a headless app and writes one JSON answer for
 * it. The first word picks an entry of the command table, whose form says how many arguments must
 * follow; the entry's function then converts them and drives the app or the clock. Bad input is
 * thrown as an exception from wherever it is noticed, and the reading loop turns it into a failed
 * answer. Errors that the app logs are gathered on the side, under a mutex, and leave with the
 * next answer.
 */
#include "Interpreter.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/ui/Inspector.h"
#include "platform/Errors.h"

namespace {

constexpr double MAX_COORDINATE = 1e6;
constexpr double MAX_WAIT_SECONDS = 1e6;
constexpr double MAX_SKIP_SECONDS = 1e11;

using Key = platform::Key;

constexpr std::pair<std::string_view, Key> KEYS[] = {{"escape", Key::Escape}, {"backspace", Key::Backspace},
                                                     {"delete", Key::Delete}, {"left", Key::Left},
                                                     {"right", Key::Right},   {"up", Key::Up},
                                                     {"down", Key::Down},     {"1", Key::Digit1},
                                                     {"2", Key::Digit2},      {"3", Key::Digit3},
                                                     {"4", Key::Digit4},      {"5", Key::Digit5},
                                                     {"6", Key::Digit6},      {"7", Key::Digit7},
                                                     {"8", Key::Digit8},      {"9", Key::Digit9},
                                                     {"a", Key::A},           {"b", Key::B},
                                                     {"c", Key::C},           {"d", Key::D},
                                                     {"e", Key::E},           {"f", Key::F},
                                                     {"g", Key::G},           {"n", Key::N},
                                                     {"ctrl+z", Key::Undo}};

/// One command being carried out.
struct Call {
    HeadlessApp& app;
    platform::ManualClock& clock;
    std::vector<std::string> arguments;
    Json additions;

    // The whole text must be a number, so "5s" fails because the parse stops before the end. "nan"
    // does parse, but fails both comparisons, and "inf" exceeds the upper limit.
    double Number(int index, double least, double most) const {
        const std::string& text = arguments[index];
        double number = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (failure == std::errc() && end == text.data() + text.size() && number >= least && number <= most) {
            return number;
        }
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    }

    // Reads two arguments, at `index` and the one after, which is why a drag takes its points from
    // 0 and 2.
    Vec2 Point(int index) const {
        return {static_cast<float>(Number(index, -MAX_COORDINATE, MAX_COORDINATE)),
                static_cast<float>(Number(index + 1, -MAX_COORDINATE, MAX_COORDINATE))};
    }
};

std::string KeyNames() {
    std::string names;
    for (const auto& [name, key] : KEYS) names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    return names;
}

Key ParseKey(const std::string& text) {
    for (const auto& [name, key] : KEYS) {
        if (name == text) return key;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a key. The keys are: {}", text, KeyNames()));
}

Json Describe(const Element& element) {
    const auto [x, y, width, height] = element.rect;
    Json description = Json::Object({{"name", element.name}, {"rect", std::vector{x, y, width, height}}});
    if (!element.text.empty()) description.Set("text", element.text);
    description.Set("tappable", element.tappable);
    description.Set("overflows", element.overflows);
    return description;
}

Json DescribeScreen(const HeadlessApp& app) {
    Json elements = Json::Array();
    for (const Element& element : Inspector::Elements()) elements.Add(Describe(element));
    return Json::Object({{"scene", Engine::Current().SceneName()},
                         {"screen", app.ScreenId()},
                         {"popups", app.Popups()},
                         {"elements", std::move(elements)}});
}

struct Command {
    std::string_view name;
    /// One word for each argument.
    std::string_view form;
    void (*run)(Call&);
    /// Its one argument is the rest of the line, spaces and all.
    bool takesRestOfLine = false;
};

// The functions capture nothing, so that they convert to plain pointers and reach everything
// through the call. Arguments are converted before the app or clock is called, so a bad one leaves
// both untouched. "skip" accepts negative seconds, which ask the clock to go back.
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", [](Call& call) { call.app.Wait(call.Number(0, 0, MAX_WAIT_SECONDS)); }},
    {"tap", "X Y", [](Call& call) { call.app.Tap(call.Point(0)); }},
    {"drag", "X1 Y1 X2 Y2", [](Call& call) { call.app.Drag(call.Point(0), call.Point(2)); }},
    {"key", "NAME", [](Call& call) { call.app.PressKey(ParseKey(call.arguments[0])); }},
    {"background", "", [](Call& call) { call.app.Background(); }},
    {"skip", "SECONDS", [](Call& call) { call.clock.Advance(call.Number(0, -MAX_SKIP_SECONDS, MAX_SKIP_SECONDS)); }},
    {"shot", "FILE", [](Call& call) { call.app.Shot(call.arguments[0]); }, true},
    {"ui", "", [](Call& call) { call.additions = DescribeScreen(call.app); }},
    {"press", "NAME", [](Call& call) { call.app.Press(call.arguments[0]); }, true},
    {"size", "WxH", [](Call& call) { call.app.Resize(WindowSize::Parse(call.arguments[0])); }},
};

// An empty line gives an empty name, which matches no command and is answered as a failure instead
// of being passed over. The reference stays valid because the table lives as long as the program.
const Command& FindCommand(const std::string& name) {
    const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command != std::end(COMMANDS)) return *command;
    std::string known;
    for (const Command& each : COMMANDS) known += fmt::format("{}{}", known.empty() ? "" : ", ", each.name);
    throw std::invalid_argument(fmt::format("\"{}\" is not a command. The commands are: {}", name, known));
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// The words in the form set the number of arguments: "X1 Y1 X2 Y2" asks for four. For a command
// that takes the rest of the line, "shot my file.png" gives the one argument "my file.png". An
// empty rest goes through Words instead, gives no arguments, and so fails the count.
std::vector<std::string> ReadArguments(const Command& command, std::istream& line) {
    std::string rest;
    std::getline(line >> std::ws, rest);
    // Also drops the carriage return of a Windows line ending. On a blank rest the search gives
    // `npos`, and adding 1 makes it 0, which erases everything.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    auto arguments = command.takesRestOfLine && !rest.empty() ? std::vector{rest} : Words(rest);
    if (arguments.size() == Words(command.form).size()) return arguments;
    throw std::invalid_argument(
        fmt::format("\"{}\" takes {}", command.name, command.form.empty() ? "no arguments" : command.form));
}

double StartingTime(const HeadlessOptions& options) {
    return options.now ? platform::Clock::ToUnixSeconds(*options.now) : platform::SystemClock().UnixSeconds();
}

}  // namespace

// Members are built in the order the header declares them, not the order here. The mutex and the
// list must come before the listener that uses them, and the clock before the app that is given
// it.
Interpreter::Interpreter(const HeadlessOptions& options)
    : errorListener([this](Log::Level level, std::string_view line) {
          // Answer empties the same list, so both sides take the mutex.
          const std::scoped_lock lock(errorsMutex);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }),
      clock(StartingTime(options)),
      app(options, clock) {}

void Interpreter::Run(std::istream& input, std::ostream& output) {
    for (std::string line; output && std::getline(input, line);) {
        try {
            Answer(output, true, Execute(line));
        } catch (const std::exception& failure) {
            Answer(output, false, Json::Object({{"error", failure.what()}}));
            // The answer is already written, so the reader learns the reason before the exception
            // ends the loop.
            if (dynamic_cast<const platform::FatalError*>(&failure)) throw;
        }
    }
}

Json Interpreter::Execute(const std::string& line) {
    // Once the app has quit, each further line still gets an answer, a failed one, until the input
    // ends.
    if (!app.IsRunning()) throw std::runtime_error("The app has quit");
    std::istringstream words(line);
    std::string name;
    words >> name;
    const Command& command = FindCommand(name);
    Call call{app, clock, ReadArguments(command, words)};
    command.run(call);
    return std::move(call.additions);
}

void Interpreter::Answer(std::ostream& output, bool ok, const Json& additions) {
    Json answer = Json::Object({{"ok", ok}});
    {
        const std::scoped_lock lock(errorsMutex);
        // Taking the errors and emptying the list under one lock means that each error is reported
        // once. One logged after this waits for the next answer.
        answer.Set("errors", std::exchange(errors, {}));
    }
    for (const auto& [key, value] : additions.Members()) answer.Set(key, value);
    // Flushes as well, since a program on the other end of a pipe may wait for this answer before
    // it sends its next command.
    output << answer.ToString() << std::endl;
}
