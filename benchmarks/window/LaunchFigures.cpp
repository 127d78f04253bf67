// Starts the real game on the X display of $DISPLAY (Xvfb will do) and measures, from outside the process, how soon
// its window shows a drawn frame, and what a still screen then costs.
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
#include <memory>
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
/// A window that X has never drawn into reads as black; every screen of the game has a lighter background.
constexpr unsigned long UNDRAWN = 0;
constexpr int PROBE = 8;

// The targets.
constexpr double MOST_MILLISECONDS_TO_WINDOW = 100;
constexpr double MOST_MILLISECONDS_TO_MAIN = 100;
constexpr double MOST_OF_A_CORE = 0.5;
constexpr double MOST_MEGABYTES = 60;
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
} catch (const std::exception& failure) {
    fmt::print(stderr, "sudoku-launch-figures: {}\n", failure.what());
    return 1;
}
