#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>

#include "engine/render/Bitmap.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

namespace fs = std::filesystem;
namespace files = platform::files;
using testing::HasSubstr;

struct Outcome {
    int exitCode = 0;
    std::string output;
    std::string complaints;

    std::vector<Json> Answers() const {
        std::vector<Json> answers;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) answers.push_back(Json::Parse(line).value());
        return answers;
    }
};

/// Runs the two programs as real processes, with no display, and with `scratch` as their working and home folder.
class ProgramTest : public AppTest {
protected:
    Outcome Shell(const std::string& commandLine, const std::string& input = "") const {
        files::WriteAtomicallyUnflushed(scratch.Path("input"), input);
        const std::string script = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME && "
            "export HOME=\"$PWD\" PATH='{}':\"$PATH\" && {{ {}; }} <input >output 2>complaints",
            scratch.Path(), programFolder, commandLine);
        const int status = std::system(script.c_str());
        return {WEXITSTATUS(status), *files::Read(scratch.Path("output")), *files::Read(scratch.Path("complaints"))};
    }

    static bool CanShowAWindow() { return std::system("command -v Xvfb xdotool python3 >/dev/null") == 0; }

    /// A shell step of `InTheWindow` that clicks on the middle of the element as the headless game shows it now.
    std::string ClickOn(const std::string& name) const {
        const Vec2 centre = ElementNamed(name).Center();
        return fmt::format("xdotool mousemove --window $window {:.0f} {:.0f} click 1; sleep 0.3", centre.x, centre.y);
    }

    /// Runs the game on the data folder in its own window, on a display of its own, and once the window shows, the
    /// shell steps, which may use `$window`, `$game` and `$screen`, the display's process. The output is "shown" when
    /// the window showed.
    Outcome InTheWindow(const std::string& steps) const {
        return Shell(fmt::format(R"(
            # The last run's number must not be read before the new display truncates the file.
            rm -f display
            Xvfb -displayfd 4 -nolisten tcp -screen 0 800x1000x24 4>display 2>/dev/null & screen=$!
            trap 'kill $screen 2>/dev/null' EXIT
            for wait in $(seq 200); do [ -s display ] && break; sleep 0.05; done
            export DISPLAY=:$(cat display)
            rm -f '{0}/log/sudoku.log'
            # A shell starts a game in the background with SIGINT ignored, unlike a terminal.
            env --default-signal=INT sudoku --data-dir '{0}' & game=$!
            for wait in $(seq 400); do grep -qs "Save folder path" '{0}/log/sudoku.log' && break; sleep 0.05; done
            window=$(xdotool search --onlyvisible --name '^Sudoku$') && echo shown
            {1})",
                                 folder.Path(), steps));
    }

    void ExpectRefusal(const std::string& commandLine, const std::string& named) const {
        SCOPED_TRACE(commandLine);
        const Outcome outcome = Shell(commandLine, "wait 3\n");
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2));
        EXPECT_THAT(outcome.complaints, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(outcome.complaints, '\n'), 1) << outcome.complaints;
    }

    /// How a run of the real window ends, and what it should show for it.
    struct Ending {
        std::string command;
        int exitCode = 0;
        /// The one line on the terminal, which is also in the log.
        std::string line;
    };

    void ExpectEachRunInTheWindowSavesItsMove(const std::vector<Ending>& endings);

    const std::string programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    TempFolder scratch;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    for (const std::string program : {"sudoku", "sudoku-drive"}) {
        const Outcome outcome = Shell(program + " --help && " + program + " --version");
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, HasSubstr("--data-dir"));
        EXPECT_THAT(outcome.output, HasSubstr(platform::AppVersion()));
    }
}

TEST_F(ProgramTest, BadInputIsOneLineThatNamesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"sudoku", "display"},
        {"sudoku --fullscreen", "--fullscreen"},
        {"sudoku --size 540", "--size"},
        {"sudoku --data-dir input/saves", "input/saves"},
        {"sudoku --package-id ../other", "../other"},
        {"sudoku-drive --size 0x960", "0x960"},
        {"sudoku-drive --size 99999999999x960", "99999999999x960"},
        {"sudoku-drive --seed lucky", "lucky"},
        {"sudoku-drive --now 2026-02-30T12:00:00", "2026-02-30"},
        {"sudoku-drive --ads always", "always"},
        {"sudoku-drive --ads-from elsewhere", "elsewhere"},
        {"sudoku-drive --desktop-scale 0.5", "0.5"},
        {"sudoku-drive --locale 'de DE'", "de DE"},
    };
    for (const auto& [commandLine, named] : cases) ExpectRefusal(commandLine, named);
}

TEST_F(ProgramTest, AMissingOrMalformedAssetIsOneLineThatNamesIt) {
    fs::copy(programFolder + "/sudoku-drive", scratch.Path());
    const std::pair<const char*, const char*> damages[] = {
        {"art/app/icon.svg", nullptr}, {"art/app/icon.svg", "<svg"}, {"config/themes.json", "{\"themes\":"}};
    for (const auto& [asset, text] : damages) {
        fs::remove_all(scratch.Path("assets"));
        fs::copy(programFolder + "/assets", scratch.Path("assets"), fs::copy_options::recursive);
        const std::string path = scratch.Path("assets/") + asset;
        text ? files::WriteAtomically(path, text) : files::Remove(path);
        ExpectRefusal("./sudoku-drive", asset);
    }
}

TEST_F(ProgramTest, ASecondCopyIsTurnedAway) {
    Start();
    ExpectRefusal("sudoku-drive --data-dir " + folder.Path(), "Another copy");
}

TEST_F(ProgramTest, DriveAnswersEveryCommandAndShowsTheScreen) {
    const Outcome outcome =
        Shell("sudoku-drive --data-dir data --seed 7 --now 2026-03-09T12:00:00 --ads fail --ads-from other",
              "ui\nskip 60\nui\nwait 3\r\nui\ntap 1 1\ndrag 1 1 2.5 90\nkey left\nbackground\n"
              "size 300x500\nshot the screen.png");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.complaints;
    const std::vector<Json> answers = outcome.Answers();
    ASSERT_EQ(answers.size(), 11u);
    for (const Json& answer : answers) EXPECT_THAT(answer.ToString(), testing::StartsWith(R"({"ok":true,"errors":[])"));

    EXPECT_EQ(answers[0]["scene"].AsString(), "Launch");
    EXPECT_EQ(answers[2].ToString(), answers[0].ToString());
    EXPECT_EQ(answers[4]["scene"].AsString(), "Main");
    EXPECT_TRUE(answers[4]["screen"].IsString() && answers[4]["popups"].IsArray() && answers[4]["elements"].IsArray());
    for (const Json& element : answers[4]["elements"].Items()) {
        EXPECT_TRUE(element.Has("name") && element.Has("tappable") && element.Has("overflows")) << element.ToString();
        EXPECT_EQ(element["rect"].Count(), 4);
    }

    const Bitmap shot = Bitmap::DecodePng(files::Read(scratch.Path("the screen.png")).value());
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(300, 500));
    EXPECT_FALSE(files::Exists(scratch.Path(".local"))) << "--data-dir keeps everything in one folder";
}

TEST_F(ProgramTest, DriveGoesOnAfterABadCommand) {
    const char* const commands[] = {"",        "dance",     "\xff\"",   "wait",        "wait -1", "wait nan",
                                    "wait 1s", "tap 1 2 3", "key home", "shot no/way", "size 1",  "press nothing"};
    std::string input;
    for (const std::string command : commands) input += command + "\n";
    const Outcome outcome = Shell("sudoku-drive", input + "ui\n");

    EXPECT_EQ(outcome.exitCode, 0);
    const std::vector<Json> answers = outcome.Answers();
    ASSERT_EQ(answers.size(), std::size(commands) + 1);
    for (std::size_t index = 0; index < std::size(commands); ++index) {
        EXPECT_THAT(answers[index].ToString(), testing::StartsWith(R"({"ok":false,"errors":[],"error":")"))
            << commands[index];
    }
    EXPECT_TRUE(answers.back()["ok"].AsBool());
}

TEST_F(ProgramTest, DriveAnswersBeforeItsInputEnds) {
    const Outcome outcome = Shell(
        "mkfifo answers && { echo ui; timeout 30 head -n 1 answers >first; true; } | sudoku-drive >answers; cat first");
    EXPECT_THAT(outcome.output, HasSubstr("Launch"));
}

/// A desktop's scale, as a desktop sets it, and the window's size that follows from it.
struct ScaledDesktop {
    const char* screen;
    const char* resources;
    const char* environment;
    const char* arguments;
    const char* geometry;
    /// What the game's one warning must name, or nothing where none is due.
    const char* complaint = nullptr;
};

/// The real window on displays of the test's own, whose X resources are set by xrdb as a desktop sets them.
TEST_F(ProgramTest, TheWindowIsAsLargeAsTheDesktopsScaleMakesItAndFitsTheScreen) {
    if (std::system("command -v Xvfb xdotool xrdb >/dev/null") != 0) {
        GTEST_SKIP() << "Xvfb, xdotool and xrdb are not installed";
    }
    const ScaledDesktop desktops[] = {
        {"2160x3840", "", "", "", "540x960"},
        {"2160x3840", "Xft.dpi: 192", "", "", "1080x1920"},
        {"2160x3840", "Xft.dpi: 144", "", "", "810x1440"},
        {"2160x3840", "Xft.dpi: 96", "GDK_SCALE=2", "", "1080x1920"},
        {"2160x3840", "Xft.dpi: 144", "GDK_SCALE=two", "", "810x1440", "\"two\""},
        {"2160x3840", "Xft.dpi: 192", "", "--size 600x800", "600x800"},
        // Less the room of a title bar twice the usual height.
        {"1280x1024", "Xft.dpi: 192", "", "", "522x928"},
    };
    for (const ScaledDesktop& desktop : desktops) {
        SCOPED_TRACE(
            fmt::format("{} on {}, {} {}", desktop.resources, desktop.screen, desktop.environment, desktop.arguments));
        const Outcome outcome =
            Shell(fmt::format(R"(
            # The last run's number must not be read before the new display truncates the file.
            rm -f display
            # Between xrdb and the game, no client is connected: the server must keep its resources, as a desktop's does.
            Xvfb -displayfd 4 -noreset -nolisten tcp -screen 0 {}x24 4>display 2>/dev/null & screen=$!
            trap 'kill $screen' EXIT
            for wait in $(seq 200); do [ -s display ] && break; sleep 0.05; done
            export DISPLAY=:$(cat display)
            printf '{}\n' | xrdb -nocpp -merge
            env {} sudoku --data-dir data {} & game=$!
            window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Sudoku$')
            xdotool getwindowgeometry --shell $window | sed -n 's/^WIDTH=//p; s/^HEIGHT=/x/p' | tr -d '\n'
            kill -TERM $game && wait $game)",
                              desktop.screen, desktop.resources, desktop.environment, desktop.arguments));
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.output, desktop.geometry);
        if (desktop.complaint) {
            EXPECT_THAT(outcome.complaints, HasSubstr(desktop.complaint));
            EXPECT_EQ(std::ranges::count(outcome.complaints, '\n'), 1) << outcome.complaints;
        } else {
            EXPECT_EQ(outcome.complaints, "");
        }
    }
}

/// Kills the headless game at random moments while it saves over and over, each move followed by a trip to the
/// background. Whatever the moment, every file is whole, and the next start finds nothing wrong. Each run starts from
/// the same files, since the notes mode that its moves switch on may have been saved or not.
TEST_F(ProgramTest, AKillWhileSavingLeavesEveryFileWhole) {
    constexpr int KILLS = 6;
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "easy");
    Quit();
    const TempFolder before;
    fs::copy(folder.Path(), before.Path(), fs::copy_options::recursive);
    std::string moves = "wait 2\npress continue\nwait 3\npress notes\n";
    // Longer than the latest kill, however quick the saving.
    for (int note = 0; note < 20 * 81; ++note) {
        moves +=
            fmt::format("press cell_{}_{}\npress digit_{}\nbackground\n", note / 9 % 9, note % 9, 1 + note / 81 % 9);
    }
    std::mt19937 random(7);
    for (int kill = 0; kill < KILLS; ++kill) {
        const double seconds = std::uniform_real_distribution<double>(1, 5)(random);
        SCOPED_TRACE(fmt::format("killed after {:.2f} s", seconds));
        fs::remove_all(folder.Path());
        fs::copy(before.Path(), folder.Path(), fs::copy_options::recursive);
        const Outcome outcome = Shell(
            fmt::format("sudoku-drive --data-dir '{}' <input & game=$!; sleep {:.2f}; kill -KILL $game; wait $game",
                        folder.Path(), seconds),
            moves);
        EXPECT_EQ(outcome.exitCode, 128 + SIGKILL) << outcome.complaints;
        for (const auto& file : fs::recursive_directory_iterator(folder.Path())) {
            const std::string path = file.path();
            if (!path.ends_with(".json")) continue;
            const auto tree = Json::Parse(files::Read(path).value());
            EXPECT_TRUE(tree && tree->IsObject()) << path;
        }
        EXPECT_TRUE(files::Exists(SaveFilePath("game_manager")));
    }
    Launch();
    EXPECT_TRUE(Playing::Game().NotDailyActivePuzzleData()) << "The game in play was lost";
}

/// Asks a window to close, as a window manager does when its close button is pressed.
constexpr const char* CLOSE_WINDOW_SCRIPT = R"(import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", Message), ("pad", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
event = Event()
event.message.type = 33
event.message.window = int(sys.argv[1])
event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.message.format = 32
event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.message.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
)";

/// Destroys a window from another connection, as a misbehaving window manager or tool may.
constexpr const char* DESTROY_WINDOW_SCRIPT = R"(import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
x.XDestroyWindow(display, int(sys.argv[1]))
x.XSync(display, 0)
)";

/// The real window, on a display of the test's own. Each run continues the game, enters one digit by clicks, and is
/// ended by the shell command of its `Ending`, which may use $game, $window and $screen, the display's process. The
/// digits are then in the save file.
void ProgramTest::ExpectEachRunInTheWindowSavesItsMove(const std::vector<Ending>& endings) {
    if (!CanShowAWindow()) GTEST_SKIP() << "Xvfb, xdotool and python3 are not installed";
    files::WriteAtomicallyUnflushed(scratch.Path("close-window.py"), CLOSE_WINDOW_SCRIPT);
    files::WriteAtomicallyUnflushed(scratch.Path("destroy-window.py"), DESTROY_WINDOW_SCRIPT);
    options.size = {540, 960};
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "easy");
    const std::vector<Playing::Cell> cells = Playing::UnsolvedCells();
    std::vector<std::string> moves;
    for (std::size_t run = 0; run < endings.size(); ++run) {
        const Playing::Cell cell = cells.at(run);
        const int digit = Playing::Puzzle().GetCorrectNumber(cell.row, cell.col);
        Playing::TapCell(*this, cell);
        moves.push_back(ClickOn(fmt::format("cell_{}_{}", cell.row, cell.col)) + "; " +
                        ClickOn(fmt::format("digit_{}", digit)));
    }
    Back();
    Playing::ClearPopups(*this);
    const std::string continueClick = ClickOn("continue");
    Quit();

    for (std::size_t run = 0; run < endings.size(); ++run) {
        const Ending& ending = endings[run];
        SCOPED_TRACE(ending.command);
        // The game is given 15 s to end once told, and is then killed.
        const Outcome outcome = InTheWindow(fmt::format(R"(
            sleep 0.5; {}; sleep 1.5; {}; sleep 0.5
            {} || exit
            for wait in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.05; done
            kill -KILL $game 2>/dev/null; wait $game)",
                                                        continueClick, moves[run], ending.command));
        EXPECT_EQ(outcome.exitCode, ending.exitCode);
        EXPECT_EQ(outcome.output, "shown\n");
        EXPECT_EQ(outcome.complaints, ending.line.empty() ? "" : "warning: " + ending.line + "\n");
        if (!ending.line.empty()) {
            EXPECT_THAT(files::Read(folder.Path() + "/log/sudoku.log").value_or(""), HasSubstr(ending.line));
        }
    }
    Launch();
    for (std::size_t run = 0; run < endings.size(); ++run) {
        const Playing::Cell cell = cells[run];
        const auto& puzzle = Playing::Game().NotDailyActivePuzzleData();
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(puzzle->GetNumber(cell.row, cell.col), puzzle->GetCorrectNumber(cell.row, cell.col))
            << endings[run].command;
    }
}

/// The keys as the window reports them: digits from the keypad and the top row, Shift or not, arrows, N, Control+Z,
/// and a digit with Control held, which is not the game's.
TEST_F(ProgramTest, TheGameInItsWindowTakesTheKeyboardAsThePad) {
    if (!CanShowAWindow()) GTEST_SKIP() << "Xvfb, xdotool and python3 are not installed";
    options.size = {540, 960};
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "easy");
    const std::vector<Playing::Cell> cells = Playing::UnsolvedCells();
    const auto arrows = [](Playing::Cell from, Playing::Cell to) {
        std::string keys;
        const auto repeat = [&keys](int times, const char* key) {
            for (int time = 0; time < times; ++time) keys += fmt::format(" {}", key);
        };
        repeat(to.row - from.row, "Down");
        repeat(from.row - to.row, "Up");
        repeat(to.col - from.col, "Right");
        repeat(from.col - to.col, "Left");
        return keys;
    };
    const Playing::Cell first = cells.at(0);
    const Playing::Cell second = cells.at(1);
    const int firstDigit = Playing::Puzzle().GetCorrectNumber(first.row, first.col);
    const int secondDigit = Playing::Puzzle().GetCorrectNumber(second.row, second.col);
    const std::string keys = fmt::format("{} KP_{} {} shift+{} ctrl+z ctrl+{} n {}", arrows({0, 0}, first), firstDigit,
                                         arrows(first, second), secondDigit, secondDigit, secondDigit);
    Back();
    Playing::ClearPopups(*this);
    const std::string continueClick = ClickOn("continue");
    Quit();

    const Outcome outcome = InTheWindow(
        fmt::format("sleep 0.5; {}; sleep 1.5; xdotool key --delay 30 {}; sleep 0.5; kill -TERM $game && wait $game",
                    continueClick, keys));
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "shown\n");
    EXPECT_EQ(outcome.complaints, "");

    Launch();
    const auto& puzzle = Playing::Game().NotDailyActivePuzzleData();
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->GetNumber(first.row, first.col), firstDigit);
    EXPECT_EQ(puzzle->GetCellType(second.row, second.col), Pellorin::Sudoku::PuzzleData::CellType::Blank);
    EXPECT_THAT(puzzle->GetNotes(second.row, second.col), testing::ElementsAre(secondDigit)) << keys;
}

TEST_F(ProgramTest, TheGameInItsWindowSavesAMoveWhenClosedOrToldToQuit) {
    ExpectEachRunInTheWindowSavesItsMove(
        {{"kill -TERM $game"}, {"kill -INT $game"}, {"python3 close-window.py $window"}});
}

/// Xlib would end the game at once, with the move not yet saved.
TEST_F(ProgramTest, TheGameInItsWindowSavesAMoveWhenItsDisplayOrItsWindowIsLost) {
    const std::string lost =
        "[Window] Lost the display: the X server went away, or another program cut the game off. "
        "The game is saved and quits";
    const std::string destroyed = "[Window] Another program destroyed the game's window. The game is saved and quits";
    ExpectEachRunInTheWindowSavesItsMove({{"kill $screen", EXIT_FAILURE, lost},
                                          {"xdotool windowkill $window", EXIT_FAILURE, lost},
                                          {"python3 destroy-window.py $window", EXIT_FAILURE, destroyed}});
}

}  // namespace
