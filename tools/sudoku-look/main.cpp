/*
 * Runs the app through one walk per chosen pairing of edition and history, and prints the faults
 * each walk found. Command-line values land in one `Options`, from which every walk takes its own
 * copy of the settings. A normal run also collects the screenshots into one contact sheet per
 * walk. With `--check` no pictures are taken, and the total of faults decides the exit code.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <set>

#include "ContactSheet.h"
#include "Walk.h"
#include "platform/DesktopScale.h"
#include "platform/Log.h"

namespace {

constexpr int EXIT_FAULTS = 1;
constexpr int EXIT_USAGE = 2;

// Size, editions and histories stay text here: "both" is no value of either enum, and the size is
// also used as typed in the sheet names.
struct Options {
    look::WalkSettings walk;
    std::string size = "540x960";
    std::string editions = "both";
    std::string histories = "both";
    std::string folder = "/tmp/sudoku-look";
    bool check = false;
    bool names = false;
    double scale = 0.5;
    int columns = 6;
};

// Any choice other than "both" and `firstName` gives `second`, so the caller must have restricted
// the words beforehand, as the `IsMember` checks in `main` do. For example, "killer" with the
// first name "classic" gives only the second value.
template <class Value>
std::vector<Value> Chosen(const std::string& choice, Value first, Value second, const char* firstName) {
    if (choice == "both") return {first, second};
    return {choice == firstName ? first : second};
}

const char* NameOf(look::Edition edition) {
    return edition == look::Edition::Classic ? "classic" : "killer";
}

const char* NameOf(look::History history) {
    return history == look::History::Fresh ? "fresh" : "played";
}

/// Walks one edition from one history; returns the number of faults.
int WalkOnce(const Options& options, look::Edition edition, look::History history) {
    look::WalkSettings settings = options.walk;
    settings.edition = edition;
    settings.history = history;
    const std::string part = fmt::format("{}-{}", NameOf(edition), NameOf(history));
    const std::string scale = settings.desktopScale == 1 ? "" : fmt::format("@{:g}", settings.desktopScale);
    const std::string sheetName =
        fmt::format("{}-{}-{}{}-{}", settings.language, settings.theme, options.size, scale, part);
    settings.onlyReady = options.check;
    if (!options.check) {
        settings.shotFolder = options.folder + "/" + sheetName;
        // A folder that already exists is no error, and what it holds from an earlier run is not
        // removed.
        std::filesystem::create_directories(*settings.shotFolder);
    }
    look::Walk walk(settings);
    const std::vector<look::Sight> sights = walk.Run();

    // A fault of a bar that shows everywhere is told once, where it is first seen.
    std::set<std::string> told;
    int faults = 0;
    std::vector<look::Picture> pictures;
    for (const look::Sight& sight : sights) {
        for (const std::string& fault : sight.faults) {
            // `insert` reports true only for a text not yet in the set. The set lives for one
            // walk, so another edition or history tells the same fault again.
            if (told.insert(fault).second) fmt::print("{} {}: {}\n", part, sight.destination, fault);
        }
        // Repeats count here too: one fault seen at three destinations prints one line but adds 3.
        faults += static_cast<int>(sight.faults.size());
        if (options.names) fmt::print("{} {} can tap: {}\n", part, sight.destination, fmt::join(sight.tappable, " "));
        if (!sight.shot.empty()) pictures.push_back({sight.destination, sight.shot});
    }
    // A check passes by the destinations that await something, so what only they show would be
    // listed here wrongly; the list is therefore left empty.
    for (const std::string& id : options.check ? std::vector<std::string>() : walk.Unreached())
        fmt::print("{}: no destination shows {}\n", part, id);
    if (!pictures.empty()) {
        const std::string sheet = options.folder + "/" + sheetName + ".png";
        look::WriteContactSheet(sheetName, pictures, options.scale, options.columns, sheet);
        fmt::print("{}\n", sheet);
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program(
        "Goes by taps to every screen and popup, from a fresh install and from a well-played save, and "
        "draws contact sheets of them, or checks their texts.",
        "sudoku-look");
    Options options;
    // Each option is bound to a field by reference, so parsing overwrites the default in place,
    // and `capture_default_str` puts that default into the help text.
    program.add_option("--language", options.walk.language, "A language, such as English or German")
        ->capture_default_str();
    program.add_option("--theme", options.walk.theme, "A theme of config/themes.json")->capture_default_str();
    program.add_option("--size", options.size, "The screen in pixels")->capture_default_str();
    program.add_option("--desktop-scale", options.walk.desktopScale, "The desktop's scale that a window would follow")
        ->check(CLI::Range(1.0, platform::MOST_DESKTOP_SCALE))
        ->capture_default_str();
    program.add_option("--edition", options.editions, "classic, killer or both")
        ->check(CLI::IsMember({"classic", "killer", "both"}))
        ->capture_default_str();
    program.add_option("--from", options.histories, "fresh (a new install), played (a well-played save) or both")
        ->check(CLI::IsMember({"fresh", "played", "both"}))
        ->capture_default_str();
    program.add_option("--out", options.folder, "Where the sheets and screenshots go")->capture_default_str();
    program.add_option("--scale", options.scale, "The size of a screenshot on its sheet")
        ->check(CLI::Range(0.1, 1.0))
        ->capture_default_str();
    program.add_option("--columns", options.columns, "Screenshots in a row")
        ->check(CLI::Range(1, 20))
        ->capture_default_str();
    program.add_flag("--check", options.check,
                     "Take no pictures, and end with 1 on text that is cut off, a raw key, a missing glyph or an "
                     "error line");
    program.add_flag("--names", options.names, "List what can be tapped at each destination");
    try {
        program.parse(argc, argv);
        // Must follow `parse`, which fills in the text of the size. A `std::invalid_argument`
        // thrown here ends in `EXIT_USAGE`.
        options.walk.size = WindowSize::Parse(options.size);
    } catch (const CLI::ParseError& failure) {
        // CLI11 also throws for `--help`; `exit` prints the fitting text and gives 0 for help, or
        // a nonzero code for a real error.
        return program.exit(failure);
    } catch (const std::invalid_argument& failure) {
        fmt::print(stderr, "sudoku-look: {}\n", failure.what());
        return EXIT_USAGE;
    }
    try {
        Log::SilenceTerminal();
        int faults = 0;
        // With both set to "both" there are four walks: classic fresh, classic played, killer
        // fresh, killer played. An exception in one ends the run without the rest.
        for (const look::Edition edition :
             Chosen(options.editions, look::Edition::Classic, look::Edition::Killer, "classic")) {
            for (const look::History history :
                 Chosen(options.histories, look::History::Fresh, look::History::Played, "fresh")) {
                faults += WalkOnce(options, edition, history);
            }
        }
        fmt::print("{}: {} faults\n", options.walk.language, faults);
        // Without `--check` faults are only printed, and the run still ends in success.
        return options.check && faults > 0 ? EXIT_FAULTS : EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "sudoku-look: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
