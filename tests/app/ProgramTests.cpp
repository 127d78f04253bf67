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
#include "progression/level/LevelManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "support/AppTest.h"
#include "support/OtherXClient.h"
#include "support/Playing.h"

namespace {

namespace fs = std::filesystem;
namespace files = platform::files;
using Pellorin::Sudoku::PuzzleData;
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

    /// Leaves the game in play for the home screen; then, in the window, after the shell step `setup`, continues it,
    /// runs `steps` once the board has had `opening` seconds to open, and has it quit. Returns the game as saved.
    const PuzzleData& ContinueInTheWindow(const std::string& setup, double opening, const std::string& steps);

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
        {"2160x3840", "Xft*dpi: 192", "", "", "1080x1920"},
        {"2160x3840", "", "GDK_SCALE=0", "", "540x960", "not above 0, so the window keeps its usual size"},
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

/// The bricks game in the real window loses its display, or its window, while a chain of merges runs: it settles the
/// chain as any other way of leaving does, and the next run finds the settled field with the coins that it paid, and
/// pays nothing again. The preferences carry a long text, so that writing them outlasts the rest of the game's end.
TEST_F(ProgramTest, TheBricksGameInItsWindowSavesTheChainUnderWayWhenItsDisplayOrItsWindowIsLost) {
    if (!CanShowAWindow()) GTEST_SKIP() << "Xvfb, xdotool and python3 are not installed";
    // The falling 8 lands on an 8 and sets off three merges, which leave this field and a score of 152.
    const std::string landing = R"({"score":40,"topScore":120,"field":[2,0,0,0,0,0,0, 8,32,0,0,0,0,0,)"
                                R"( 4,8,0,0,0,0,8, 8,16,0,0,0,0,0, 2,0,0,0,0,0,0],"isGameOver":false,)"
                                R"("themeId":"","currentBrick":{"x":2,"y":6},"nextBrick":2})";
    const std::vector<int> settled{2, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 4, 64, 0, 0,
                                   0, 0, 2, 8, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0,  0};
    const std::string log = folder.Path("log/sudoku.log");
    options.size = {540, 960};
    Playing::LaunchPastFirstRun(*this);
    const std::string bricksClick = ClickOn("bricks");
    for (const std::string ending : {"kill $screen", "xdotool windowclose $window"}) {
        SCOPED_TRACE(ending);
        Machine().preferences.SetString("classic", landing);
        Machine().preferences.SetInt("GameCoins", 100);
        Machine().preferences.SetString("LongText", std::string(4'000'000, 'x'));
        Quit();
        // The drop lands at its fifth fall step, and its chain runs for more than a second after that.
        const Outcome outcome = InTheWindow(fmt::format(R"(
            sleep 0.5; {}
            for wait in $(seq 200); do grep -qs "Scene Game built" '{}' && break; sleep 0.05; done
            sleep 0.3; xdotool key --window $window Down
            for wait in $(seq 200); do [ $(grep -c "Move down" '{}') -ge 5 ] && break; sleep 0.02; done
            sleep 0.5; {} || exit
            for wait in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.05; done
            kill -KILL $game 2>/dev/null; wait $game)",
                                                        bricksClick, log, log, ending));
        EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
        EXPECT_EQ(outcome.output, "shown\n");
        EXPECT_THAT(outcome.complaints, HasSubstr("The game is saved and quits"));

        Launch();
        const Json saved = Json::Parse(Machine().preferences.GetString("classic")).value();
        std::vector<int> field;
        for (const Json& entry : saved["field"].Items()) field.push_back(entry.AsInt());
        EXPECT_EQ(field, settled);
        EXPECT_EQ(saved["score"].AsInt(), 152);
        const int coins = Machine().preferences.GetInt("GameCoins");
        // Each merge may have dropped a coin; the progress record was written with them.
        EXPECT_THAT(coins, testing::AllOf(testing::Ge(100), testing::Le(103)));
        EXPECT_EQ(Json::Parse(Machine().preferences.GetString("UserProgress")).value()["coins"].AsInt(), coins);
        Tap("bricks");
        WaitUntil([this] { return SceneName() == "Game"; });
        Wait(0.5);
        EXPECT_EQ(TextOf("score_value"), "152");
        EXPECT_EQ(TextOf("coins_value"), std::to_string(coins));
        Back();
        WaitUntil([this] { return SceneName() == "Main"; });
    }
}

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

/// The real window, killed as a crash or a power cut would end it, a second after a move and a second after the
/// game's last digit; each time the next start shows what was played. The automatic save would come five seconds
/// after the window showed, over a second after either kill.
TEST_F(ProgramTest, TheGameInItsWindowKeepsAMoveAndAWinWhenKilledASecondLater) {
    if (!CanShowAWindow()) GTEST_SKIP() << "Xvfb, xdotool and python3 are not installed";
    using ::DailyTaskManager;
    using Pellorin::Sudoku::LevelManager;
    options.size = {540, 960};
    // The day of the window's own clock, whose tasks the next start keeps.
    options.now = platform::SystemClock().Now();
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "easy");
    Playing::SolveAllBut(*this, 2);
    const std::vector<Playing::Cell> cells = Playing::UnsolvedCells();
    std::vector<std::string> moves;
    for (const Playing::Cell cell : cells) {
        Playing::TapCell(*this, cell);
        moves.push_back(ClickOn(fmt::format("cell_{}_{}", cell.row, cell.col)) + "; " +
                        ClickOn(fmt::format("digit_{}", Playing::Puzzle().GetCorrectNumber(cell.row, cell.col))));
    }
    const float experience = LevelManager::Instance()->CurLevelExp();
    const int giftCount = DailyTaskManager::Instance()->TodayCompleteNum();
    Back();
    Playing::ClearPopups(*this);
    const std::string continueClick = ClickOn("continue");
    Quit();

    const auto killASecondAfter = [&](const std::string& move) {
        // Each click is followed by 0.3 s.
        const Outcome outcome = InTheWindow(
            fmt::format("sleep 0.5; {}; sleep 1.5; {}; sleep 0.7; kill -KILL $game; wait $game", continueClick, move));
        EXPECT_EQ(outcome.exitCode, 128 + SIGKILL);
        EXPECT_EQ(outcome.output, "shown\n");
        Launch();
        Playing::ClearPopups(*this);
    };

    killASecondAfter(moves[0]);
    TapWhenReady("continue");
    Playing::WaitUntilPlaying(*this);
    const int digit = Playing::Puzzle().GetCorrectNumber(cells[0].row, cells[0].col);
    EXPECT_EQ(Playing::Puzzle().GetNumber(cells[0].row, cells[0].col), digit);
    EXPECT_EQ(TextOf(fmt::format("cell_{}_{}", cells[0].row, cells[0].col)), std::to_string(digit));
    EXPECT_EQ(Playing::UnsolvedCells(), std::vector{cells[1]});
    Quit();

    killASecondAfter(moves[1]);
    EXPECT_FALSE(IsVisible("continue"));
    const auto& puzzle = Playing::Game().NotDailyActivePuzzleData();
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->isOver);
    EXPECT_EQ(Playing::Game().GetPuzzleGroup("easy")->PuzzlesCompleted(), 1);
    EXPECT_EQ(LevelManager::Instance()->CurLevelExp(), experience + 5);
    EXPECT_EQ(DailyTaskManager::Instance()->TodayCompleteNum(), giftCount + 1);
}

const PuzzleData& ProgramTest::ContinueInTheWindow(const std::string& setup, double opening, const std::string& steps) {
    Back();
    Playing::ClearPopups(*this);
    const std::string continueClick = ClickOn("continue");
    Quit();
    const Outcome outcome =
        InTheWindow(fmt::format("{}; sleep 0.5; {}; sleep {}; {}; sleep 0.5; kill -TERM $game && wait $game",
                                setup.empty() ? "true" : setup, continueClick, opening, steps));
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "shown\n");
    EXPECT_EQ(outcome.complaints, "");
    Launch();
    const auto& puzzle = Playing::Game().NotDailyActivePuzzleData();
    if (!puzzle) throw std::runtime_error("The game in play was not saved");
    return *puzzle;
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
    const std::string keys = fmt::format(" {} KP_{} {} shift+{} ctrl+z ctrl+{} n {}", arrows({0, 0}, first), firstDigit,
                                         arrows(first, second), secondDigit, secondDigit, secondDigit);
    const PuzzleData& puzzle = ContinueInTheWindow("", 1.5, "xdotool key --delay 30" + keys);
    EXPECT_EQ(puzzle.GetNumber(first.row, first.col), firstDigit);
    EXPECT_EQ(puzzle.GetCellType(second.row, second.col), PuzzleData::CellType::Blank);
    EXPECT_THAT(puzzle.GetNotes(second.row, second.col), testing::ElementsAre(secondDigit)) << keys;
}

/// A Cyrillic layout writes no Latin letter: N, Control+Z and A to G are read by their places. In a 16x16 game, a
/// note is made and kept through a digit entered and taken back, and each letter enters its number.
TEST_F(ProgramTest, TheGameInItsWindowReadsLettersByTheirPlaceOnALayoutOfAnotherScript) {
    if (!CanShowAWindow() || std::system("command -v setxkbmap >/dev/null") != 0) {
        GTEST_SKIP() << "Xvfb, xdotool, setxkbmap and python3 are not installed";
    }
    // What the Russian layout writes at the places of A to G.
    constexpr const char* LETTERS[] = {"Cyrillic_ef", "Cyrillic_i", "Cyrillic_es", "Cyrillic_ve",
                                       "Cyrillic_u",  "Cyrillic_a", "Cyrillic_pe"};
    options.size = {540, 960};
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "16x16");
    const std::vector<Playing::Cell> cells = Playing::UnsolvedCells();
    const auto answer = [](Playing::Cell cell) { return Playing::Puzzle().GetCorrectNumber(cell.row, cell.col); };
    const auto noted = std::ranges::find_if(cells, [&](Playing::Cell cell) { return answer(cell) <= 9; });
    ASSERT_NE(noted, cells.end());
    const int notedDigit = answer(*noted);
    std::string steps = fmt::format("{}; xdotool key --delay 60 Cyrillic_te {} Cyrillic_te {} ctrl+Cyrillic_ya",
                                    ClickOn(fmt::format("cell_{}_{}", noted->row, noted->col)), notedDigit, notedDigit);
    std::vector<Playing::Cell> lettered;
    for (int number = 10; number <= 16; ++number) {
        const auto cell = std::ranges::find(cells, number, answer);
        ASSERT_NE(cell, cells.end()) << number;
        lettered.push_back(*cell);
        steps += fmt::format("; {}; xdotool key {}", ClickOn(fmt::format("cell_{}_{}", cell->row, cell->col)),
                             LETTERS[number - 10]);
    }
    // The 16x16 board takes longer to open than the others.
    const PuzzleData& puzzle = ContinueInTheWindow("setxkbmap -layout ru", 3, steps);
    EXPECT_EQ(puzzle.GetCellType(noted->row, noted->col), PuzzleData::CellType::Blank);
    EXPECT_THAT(puzzle.GetNotes(noted->row, noted->col), testing::ElementsAre(notedDigit));
    for (const Playing::Cell cell : lettered) {
        EXPECT_EQ(puzzle.GetNumber(cell.row, cell.col), puzzle.GetCorrectNumber(cell.row, cell.col))
            << cell.row << ", " << cell.col;
    }
    EXPECT_EQ(Playing::Game().Mistakes(), 0);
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
