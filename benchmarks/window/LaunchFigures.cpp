// Starts the real game on the X display of $DISPLAY (Xvfb will do) and measures, from outside the process, how soon
// its window shows a drawn frame, what a still screen then costs, and what the home screen and a 9x9 game hold in
// memory. It clicks through xdotool.
//   sudoku-launch-figures [STARTS [STILL_SECONDS]]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration;

constexpr auto POLL_PERIOD = std::chrono::microseconds(500);
constexpr auto GIVE_UP_AFTER = std::chrono::seconds(10);
/// The launch page has gone and the home screen has settled by then.
constexpr auto SETTLING = std::chrono::seconds(6);
/// A popup has opened, or a new game has been dealt and shown, by then.
constexpr auto POPUP_SETTLING = std::chrono::milliseconds(1500);
constexpr auto GAME_SETTLING = std::chrono::seconds(4);
/// A window that X has never drawn into reads as black; every screen of the game has a lighter background.
constexpr unsigned long UNDRAWN = 0;
constexpr int PROBE = 8;

// The targets.
constexpr double MOST_MILLISECONDS_TO_WINDOW = 100;
constexpr double MOST_MILLISECONDS_TO_MAIN = 100;
constexpr double MOST_OF_A_CORE = 0.5;
constexpr double MOST_MEGABYTES = 60;
/// What the home screen and a game may hold, from a start after the first, as a desktop's programs are started.
constexpr double MOST_RESIDENT_MEGABYTES = 38;
constexpr double ONE_FRAME_MILLISECONDS = 16;

struct Game {
    pid_t pid = -1;

    Game(const std::string& program, const std::string& dataFolder) {
        // The targets are those of a phone's screen, whatever the desktop's scale.
        std::vector<std::string> words = {program, "--data-dir", dataFolder, "--size", "540x960"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("Cannot start " + program);
        }
    }
    ~Game() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool Running() const { return waitpid(pid, nullptr, WNOHANG) == 0; }

    /// The processor time of all its threads, in seconds, to the nanosecond.
    double CpuSeconds() const {
        double nanoseconds = 0;
        for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid))) {
            std::ifstream schedule(thread.path() / "schedstat");
            double running = 0;
            if (schedule >> running) nanoseconds += running;
        }
        return nanoseconds / 1e9;
    }

    /// The peak resident memory, in megabytes.
    double PeakMegabytes() const {
        std::ifstream file(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }
};

/// What a process holds in memory, in megabytes, summed over the mappings of /proc/PID/smaps.
struct Memory {
    double resident = 0;
    /// Its own pages that it has written to: heap, stacks, and what libraries and fonts keep for it.
    double privateWritable = 0;
    /// The largest mappings by resident memory, named after their files.
    std::string largest;
};

Memory MemoryOf(pid_t pid) {
    constexpr int LARGEST_SHOWN = 8;
    constexpr double KILOBYTES_PER_MEGABYTE = 1024;
    std::ifstream smaps(fmt::format("/proc/{}/smaps", pid));
    std::map<std::string, double> residentOf;
    std::string mapping;
    Memory memory;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string field;
        double kilobytes = 0;
        words >> field;
        if (!field.ends_with(':')) {
            // A mapping's first line: address, permissions, offset, device, inode, and the file if it has one.
            std::string skipped;
            for (int word = 0; word < 4; ++word) words >> skipped;
            mapping.clear();
            words >> mapping;
            mapping = mapping.empty() ? "[anonymous]" : std::filesystem::path(mapping).filename().string();
            continue;
        }
        if (!(words >> kilobytes)) continue;
        if (field == "Rss:") {
            memory.resident += kilobytes / KILOBYTES_PER_MEGABYTE;
            residentOf[mapping] += kilobytes / KILOBYTES_PER_MEGABYTE;
        } else if (field == "Private_Dirty:") {
            memory.privateWritable += kilobytes / KILOBYTES_PER_MEGABYTE;
        }
    }
    std::vector<std::pair<std::string, double>> sorted(residentOf.begin(), residentOf.end());
    std::ranges::sort(sorted, std::greater{}, &std::pair<std::string, double>::second);
    for (std::size_t index = 0; index < sorted.size() && index < LARGEST_SHOWN; ++index) {
        memory.largest += fmt::format("{}{} {:.1f}", index ? ", " : "", sorted[index].first, sorted[index].second);
    }
    return memory;
}

class XServer {
public:
    XServer() : display(XOpenDisplay(nullptr), XCloseDisplay) {
        if (!display)
            throw std::runtime_error("Cannot open the X display of $DISPLAY. Start one: Xvfb :99 & DISPLAY=:99");
    }

    /// The game's top-level window once it is mapped, or 0.
    Window FindGame() const {
        Window root = DefaultRootWindow(display.get());
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display.get(), root, &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned index = 0; index < count && !found; ++index) {
            if (IsGame(children[index])) found = children[index];
        }
        if (children) XFree(children);
        return found;
    }

    bool IsDrawn(Window window) const { return Pixels(window, PROBE, PROBE, 1, 1) != std::vector{UNDRAWN}; }

    std::vector<unsigned long> Pixels(Window window, int x, int y, int width, int height) const {
        std::vector<unsigned long> pixels;
        XImage* image = XGetImage(display.get(), window, x, y, width, height, AllPlanes, ZPixmap);
        if (!image) return pixels;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) pixels.push_back(XGetPixel(image, column, row));
        }
        XDestroyImage(image);
        return pixels;
    }

    /// A click of the first button at a point of the window, through xdotool, as a player's.
    static void Click(Window window, std::pair<int, int> point) {
        const std::string line =
            fmt::format("xdotool mousemove --window {} {} {} click 1", window, point.first, point.second);
        if (std::system(line.c_str()) != 0) throw std::runtime_error("xdotool could not click in the game's window");
    }

    std::vector<unsigned long> Whole(Window window) const {
        XWindowAttributes facts{};
        XGetWindowAttributes(display.get(), window, &facts);
        return Pixels(window, 0, 0, facts.width, facts.height);
    }

private:
    bool IsGame(Window window) const {
        XWindowAttributes facts{};
        if (!XGetWindowAttributes(display.get(), window, &facts) || facts.map_state != IsViewable) return false;
        char* name = nullptr;
        const bool named = XFetchName(display.get(), window, &name) && name && std::string(name).ends_with("Sudoku");
        if (name) XFree(name);
        return named;
    }

    std::unique_ptr<Display, int (*)(Display*)> display;
};

/// Milliseconds from the start of the process to a drawn frame in its mapped window.
double TimeToWindow(const XServer& x, const std::string& program) {
    const auto start = Clock::now();
    const TempFolder data;
    const Game game(program, data.Path());
    while (Clock::now() - start < GIVE_UP_AFTER && game.Running()) {
        if (const Window window = x.FindGame(); window && x.IsDrawn(window)) {
            return duration<double, std::milli>(Clock::now() - start).count();
        }
        std::this_thread::sleep_for(POLL_PERIOD);
    }
    throw std::runtime_error("The game showed no window within ten seconds");
}

/// Answers the first start's question, so that the next start shows the bare home screen.
void BecomeAReturningPlayer(const std::string& folder, const std::string& dataFolder) {
    const std::string commands = "wait 3\\npress newbee_often\\nwait 2\\n";
    const std::string line =
        fmt::format("printf '{}' | '{}/sudoku-drive' --data-dir '{}' >/dev/null", commands, folder, dataFolder);
    if (std::system(line.c_str()) != 0) throw std::runtime_error("sudoku-drive could not answer the first question");
}

/// Prints a figure beside the target that it has to meet, as a row of the table that scripts/speed.sh gathers.
void PrintRow(std::string_view what, double figure, std::string_view unit, double limit) {
    fmt::print("| {} | {:.4g} {} | {:.4g} {} | {} |\n", what, figure, unit, limit, unit,
               figure <= limit ? "met" : "MISSED");
}

/// Prints a figure that has no target of its own, as a row of the same table.
void PrintReport(std::string_view what, double figure, std::string_view unit) {
    fmt::print("| {} | {:.4g} {} | (report) | |\n", what, figure, unit);
}

/// What the game's log says about its frames: the longest that built a scene, and the longest of any other.
struct LoggedFrames {
    double mainBuilt = -1;
    double longest = 0;
    int overAFrame = 0;
};

LoggedFrames ReadLog(const std::string& dataFolder) {
    LoggedFrames frames;
    std::ifstream log(dataFolder + "/log/sudoku.log");
    for (std::string line; std::getline(log, line);) {
        const auto figure = [&line](std::string_view before) {
            const std::size_t at = line.find(before);
            return at == std::string::npos ? -1 : std::stod(line.substr(at + before.size()));
        };
        if (const double built = figure("Scene Main built and shown in "); built >= 0) frames.mainBuilt = built;
        if (const double took = figure(" took "); took >= 0 && line.find("[App] A frame") != std::string::npos) {
            frames.longest = std::max(frames.longest, took);
            ++frames.overAFrame;
        }
    }
    return frames;
}

void MeasureStillScreen(const XServer& x, const std::string& folder, bool returningPlayer, int seconds) {
    const TempFolder data;
    if (returningPlayer) BecomeAReturningPlayer(folder, data.Path());
    const Game game(folder + "/sudoku", data.Path());
    std::this_thread::sleep_for(SETTLING);
    const Window window = x.FindGame();
    if (!window) throw std::runtime_error("The game's window has gone");
    const auto before = x.Whole(window);
    const double cpuBefore = game.CpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = game.CpuSeconds() - cpuBefore;
    const bool kept = x.Whole(window) == before;
    const std::string_view screen = returningPlayer ? "home screen" : "first start's question";
    fmt::print("still {}: {:.3f} % of one core over {} s ({:.1f} ms of processor time), {}; peak resident {:.1f} MB\n",
               screen, 100 * cpu / seconds, seconds, cpu * 1000, kept ? "every pixel kept" : "PIXELS CHANGED",
               game.PeakMegabytes());
    const LoggedFrames frames = ReadLog(data.Path());
    fmt::print("its log: \"Main\" built and shown in {:.1f} ms; {} other frames over 16 ms, the longest {:.1f} ms\n",
               frames.mainBuilt, frames.overAFrame, frames.longest);
    if (!returningPlayer) return;
    PrintRow("window process, still home screen: share of one core", 100 * cpu / seconds, "%", MOST_OF_A_CORE);
    PrintRow("window process, still home screen: pixels changed", kept ? 0 : 1, "screens", 0);
    PrintRow("window process, home screen: peak resident memory", game.PeakMegabytes(), "MB", MOST_MEGABYTES);
    PrintRow("window process: \"Main\" built and shown", frames.mainBuilt, "ms", MOST_MILLISECONDS_TO_MAIN);
    PrintRow("window process: longest frame from the start to the settled home screen", frames.longest, "ms",
             ONE_FRAME_MILLISECONDS);
}

/// The centre of the control of that name on the screen that these commands to sudoku-drive lead to.
std::pair<int, int> CentreOf(const std::string& folder, const std::string& dataFolder, const std::string& commands,
                             const std::string& name) {
    const std::string line = fmt::format("printf '{}ui\\n' | '{}/sudoku-drive' --data-dir '{}' --size 540x960",
                                         commands, folder, dataFolder);
    const std::unique_ptr<FILE, int (*)(FILE*)> answers(popen(line.c_str(), "r"), pclose);
    std::string text;
    for (char buffer[4096]; answers && fgets(buffer, sizeof buffer, answers.get());) text += buffer;
    const std::regex element("\"name\":\"" + name + "\",\"rect\":\\[(\\d+),(\\d+),(\\d+),(\\d+)\\]");
    std::smatch found;
    if (!std::regex_search(text, found, element)) throw std::runtime_error("sudoku-drive shows no " + name);
    return {std::stoi(found[1]) + std::stoi(found[3]) / 2, std::stoi(found[2]) + std::stoi(found[4]) / 2};
}

/// The memory of a returning player's home screen and of a 9x9 game that it starts, in the first start in the window
/// and in one after it, which finds the pictures already drawn in the cache folder.
void MeasureMemory(const XServer& x, const std::string& folder) {
    const TempFolder seed;
    const TempFolder trial;
    BecomeAReturningPlayer(folder, seed.Path());
    std::filesystem::remove_all(seed.Path("cache"));
    std::filesystem::copy(seed.Path(), trial.Path(), std::filesystem::copy_options::recursive);
    const auto newGame = CentreOf(folder, trial.Path(), "wait 3\\n", "new_game");
    const auto easy = CentreOf(folder, trial.Path(), "wait 3\\npress new_game\\nwait 1\\n", "difficulty_easy");

    const TempFolder data;
    for (const bool cacheFilled : {false, true}) {
        // The same save for both, with the cache folder of the first.
        std::filesystem::remove_all(data.Path("SaveFiles"));
        std::filesystem::copy(
            seed.Path(), data.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const Game game(folder + "/sudoku", data.Path());
        std::this_thread::sleep_for(SETTLING);
        const Window window = x.FindGame();
        if (!window) throw std::runtime_error("The game's window has gone");
        const Memory home = MemoryOf(game.pid);
        XServer::Click(window, newGame);
        std::this_thread::sleep_for(POPUP_SETTLING);
        XServer::Click(window, easy);
        std::this_thread::sleep_for(GAME_SETTLING);
        const Memory inGame = MemoryOf(game.pid);
        const std::string_view start = cacheFilled ? "a later start" : "the first start, nothing cached";
        for (const auto& [screen, memory] : {std::pair{"home screen", home}, std::pair{"9x9 game", inGame}}) {
            fmt::print("{}, {}: resident {:.1f} MB, private writable {:.1f} MB; largest: {}\n", screen, start,
                       memory.resident, memory.privateWritable, memory.largest);
            const std::string what = fmt::format("window process, {}, {}", screen, start);
            if (cacheFilled) {
                PrintRow(what + ": resident memory", memory.resident, "MB", MOST_RESIDENT_MEGABYTES);
            } else {
                PrintReport(what + ": resident memory", memory.resident, "MB");
            }
            PrintReport(what + ": private writable memory", memory.privateWritable, "MB");
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const int starts = argc > 1 ? std::stoi(argv[1]) : 10;
    const int stillSeconds = argc > 2 ? std::stoi(argv[2]) : 30;
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const XServer x;

    std::vector<double> times;
    for (int start = 0; start < starts; ++start) times.push_back(TimeToWindow(x, folder + "/sudoku"));
    std::ranges::sort(times);
    fmt::print("window drawn after: fastest {:.1f} ms, median {:.1f} ms, slowest {:.1f} ms ({} first starts)\n",
               times.front(), times[times.size() / 2], times.back(), starts);
    PrintRow("window process: window drawn after the start (median)", times[times.size() / 2], "ms",
             MOST_MILLISECONDS_TO_WINDOW);
    for (const bool returningPlayer : {false, true}) MeasureStillScreen(x, folder, returningPlayer, stillSeconds);
    MeasureMemory(x, folder);
} catch (const std::exception& failure) {
    fmt::print(stderr, "sudoku-launch-figures: {}\n", failure.what());
    return 1;
}
