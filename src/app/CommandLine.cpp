/*
 * Turns a command line into a filled options struct, runs the program with it, and maps how that
 * ends to an exit code. Each of the two public functions builds a CLI::App and a local options
 * struct, and AddOption binds each option that takes a value to a field through a parser. Run then
 * parses, which fills the fields, and calls the caller's function. A parser refuses text by
 * throwing std::invalid_argument, which AddOption turns into a CLI11 error, so that it ends as a
 * usage error and not as a failed run.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <regex>

#include "platform/DesktopScale.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

// Differs from EXIT_FAILURE, so that a script can tell a refused command line from a run that
// failed.
constexpr int EXIT_USAGE = 2;

// A name added here must also go into the error text in ParseAdOutcome and the form shown for
// --ads, as neither is built from this table.
constexpr std::pair<std::string_view, AdOutcome> AD_OUTCOMES[] = {{"grant", AdOutcome::Grant},
                                                                  {"skip", AdOutcome::Skip},
                                                                  {"fail", AdOutcome::Fail},
                                                                  {"none", AdOutcome::None},
                                                                  {"manual", AdOutcome::Manual}};
constexpr std::pair<std::string_view, AdThread> AD_THREADS[] = {{"main", AdThread::Main}, {"other", AdThread::Other}};

constexpr const char* COMMANDS_HELP = R"(Commands, one a line on standard input, each answered with one line of JSON:
  wait SECONDS, tap X Y, drag X1 Y1 X2 Y2, key NAME, background, skip SECONDS,
  shot FILE, ui, press NAME, size WxH
The keys: escape, backspace, delete, left, right, up, down, 1 to 9, a to g, n, ctrl+z)";

std::string AsGiven(const std::string& text) {
    return text;
}

// For an unsigned number, from_chars takes no sign, and the check of `end` refuses anything after
// the digits. So "12" passes, while "-1", "12x", empty text and a number too big for 64 bits
// throw.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (failure == std::errc() && end == text.data() + text.size()) return seed;
    throw std::invalid_argument(fmt::format("\"{}\" is not a seed. Give a whole number, 0 or more.", text));
}

LocalTime ParseMoment(const std::string& text) {
    if (const auto moment = platform::Clock::ParseLocal(text)) return *moment;
    throw std::invalid_argument(fmt::format("\"{}\" is not a time. Give one such as 2026-03-09T12:00:00.", text));
}

/// A language, then a region, a script or a variant, as the system writes them: de_DE, zh_Hant_TW, pt_BR.UTF-8.
std::string ParseLocale(const std::string& text) {
    // Static, so that the pattern is compiled once. The whole text must fit: in zh_Hant_TW, "zh"
    // is the language and "_Hant" and "_TW" are two rounds of the repeated group, while "german"
    // fails, as the first part has two or three letters.
    static const std::regex FORM("C|POSIX|[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*(\\.[A-Za-z0-9-]+)?(@[A-Za-z0-9]+)?");
    if (std::regex_match(text, FORM)) return text;
    throw std::invalid_argument(fmt::format("\"{}\" is not a locale. Give one such as de_DE.", text));
}

double ParseDesktopScale(const std::string& text) {
    double scale = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // from_chars also reads "nan" and "inf". The first fails the comparison with 1, and the second
    // is above the upper limit, so both are refused.
    if (failure == std::errc() && end == text.data() + text.size() && scale >= 1 &&
        scale <= platform::MOST_DESKTOP_SCALE) {
        return scale;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a desktop scale. Give a number from 1 to {:g}, such as 2.",
                                            text, platform::MOST_DESKTOP_SCALE));
}

/// One of `names`, whose list ends the error.
template <class Value, std::size_t COUNT>
Value ParseName(const std::pair<std::string_view, Value> (&names)[COUNT], const std::string& text,
                std::string_view wanted) {
    // Names must match exactly, case included: "Grant" is refused.
    for (const auto& [name, value] : names) {
        if (name == text) return value;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not one of {}.", text, wanted));
}

AdOutcome ParseAdOutcome(const std::string& text) {
    return ParseName(AD_OUTCOMES, text, "grant, skip, fail, none and manual");
}

AdThread ParseAdThread(const std::string& text) {
    return ParseName(AD_THREADS, text, "main and other");
}

/// `parse` turns the option's text into its value, or throws std::invalid_argument.
template <class Value, class Parser>
void AddOption(CLI::App& program, const char* name, const char* form, const char* help, Value& value, Parser parse) {
    // Holds `value` by reference and runs during the parse, so the options struct must still exist
    // then. An option that is not given leaves its field at the default.
    const auto read = [name, parse, &value](const std::string& text) {
        try {
            value = parse(text);
        } catch (const std::invalid_argument& failure) {
            // Run catches this as a CLI::ParseError. A plain std::invalid_argument would fall to
            // its last handler and exit with EXIT_FAILURE.
            throw CLI::ValidationError(name, failure.what());
        }
    };
    // An option given twice is no error, and its last value counts: "--seed 1 --seed 2" gives 2.
    program.add_option_function<std::string>(name, read, help)->type_name(form)->take_last();
}

/// `sizeHelp` says what the size is when none is given.
void AddSharedOptions(CLI::App& program, AppOptions& options, const char* sizeHelp) {
    program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), platform::AppVersion()));
    AddOption(program, "--data-dir", "FOLDER", "Keep saves, cache and log here instead of in the XDG folders",
              options.dataDir, AsGiven);
    // The flag is needed because a given 540x960 looks just like the default. OpenWindow
    // multiplies the size by the desktop's scale only while the flag is false.
    const auto parseSize = [&options](const std::string& text) {
        options.sizeGiven = true;
        return WindowSize::Parse(text);
    };
    AddOption(program, "--size", "WxH", sizeHelp, options.size, parseSize);
    AddOption(program, "--package-id", "ID", "An id that holds \"killer\" gives the Killer edition", options.packageId,
              AsGiven);
    program.add_flag("--verbose", options.verbose, "Show the whole log, not only warnings and errors");
}

void AddHeadlessOptions(CLI::App& program, HeadlessOptions& options) {
    AddOption(program, "--seed", "N", "Makes every random choice repeatable", options.seed, ParseSeed);
    AddOption(program, "--now", "TIME", "The local time to start at, such as 2026-03-09T12:00:00", options.now,
              ParseMoment);
    AddOption(program, "--locale", "NAME", "The system's locale, such as de_DE", options.locale, ParseLocale);
    AddOption(program, "--ads", "grant|skip|fail|none|manual",
              "How ads end by themselves; manual shows the card, fail fails to show, none has no ad", options.ads,
              ParseAdOutcome);
    AddOption(program, "--ads-from", "main|other", "The thread from which the ad networks report", options.adsFrom,
              ParseAdThread);
    AddOption(program, "--desktop-scale", "S",
              "The desktop's scale that a window would follow (1); at 2, a 1080x1920 screen is laid out as 540x960",
              options.desktopScale, ParseDesktopScale);
}

int Run(CLI::App& program, int argc, char** argv, const AppOptions& options, const std::function<void()>& run) {
    try {
        program.parse(argc, argv);
        // Parsing is what fills `options`, so the flag means nothing before this point.
        if (options.verbose) Log::SetTerminalLevel(Log::Level::Info);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // --help and --version arrive here. CLI::Success derives from CLI::ParseError, so it must
        // be caught first, or asking for help would count as a usage error.
        return program.exit(request);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), failure.what());
        return EXIT_USAGE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int RunWindowedProgram(int argc, char** argv, const std::function<void(const AppOptions&)>& run) {
    CLI::App program("A Sudoku game. The mouse is the finger, and Escape is the back key.", "sudoku");
    AppOptions options;
    AddSharedOptions(program, options, "The window's size in pixels (540x960 times the desktop's scale)");
    // The lambda can hold `options` by reference because Run calls it before it returns.
    return Run(program, argc, argv, options, [&] { run(options); });
}

int RunHeadlessProgram(int argc, char** argv, const std::function<void(const HeadlessOptions&)>& run) {
    CLI::App program("The Sudoku game without a window, on a manual clock.", "sudoku-drive");
    program.footer(COMMANDS_HELP);
    HeadlessOptions options;
    AddSharedOptions(program, options, "The screen's size in pixels (540x960)");
    AddHeadlessOptions(program, options);
    // Run sees only the AppOptions part, for `verbose`, while the lambda hands on the whole
    // HeadlessOptions.
    return Run(program, argc, argv, options, [&] { run(options); });
}
