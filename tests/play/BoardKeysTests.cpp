/*
 * Drives the Sudoku board from the keyboard and checks that a key does what a tap on the matching
 * control would do, and nothing where such a tap would not land. Play builds a puzzle text with
 * blanks chosen by the test, starts it and waits for the opening to end; the tests then send keys
 * and compare the selection, cells, notes, mistakes, undo stack and sounds. Play has to come
 * before any look at the board, since the helpers read the running game.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "play/board/PuzzleBoard.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin::Sudoku;
using namespace Playing;
using Key = platform::Key;
using testing::ElementsAre;
using testing::IsEmpty;

/// Boxes of `side` by `side`, each row the one above shifted by a box's width, or by one more at a box's edge.
int SolutionAt(int side, Cell cell) {
    return (side * (cell.row % side) + cell.row / side + cell.col) % (side * side) + 1;
}

class BoardKeysTest : public AppTest {
protected:
    /// A board whose cells are all given but the gaps.
    void Play(int side, const std::vector<Cell>& gaps, const std::string& groupId) {
        // The text opens with the box's two sides, then holds the cells row by row as zero-based
        // digits, a leading t marking a given. For side 2 with a gap at the first cell it begins
        // 1,2,2,0,t1,t2.
        std::string text = fmt::format("1,{},{}", side, side);
        for (int index = 0; index < side * side * side * side; ++index) {
            const Cell cell{index / (side * side), index % (side * side)};
            text += fmt::format(",{}{}", std::ranges::count(gaps, cell) ? "" : "t", SolutionAt(side, cell) - 1);
        }
        LaunchPastFirstRun(*this);
        Game().SetNotDailyActivePuzzleData(PuzzleData::FromFile(text, 0, groupId));
        Game().NotDailyActivePuzzleData()->isOver = false;
        Game().ContinueActiveGame();
        WaitUntilPlaying(*this);
        // Drops what the launch and the opening played, so a test lists its own sounds alone.
        PlayedSounds().clear();
    }

    static PuzzleBoard& Board() { return *Engine::Current().Root().Find("game")->GetInChildren<PuzzleBoard>(); }
    static std::string CellName(Cell cell) { return fmt::format("cell_{}_{}", cell.row, cell.col); }

    void PressKeys(const std::vector<Key>& keys) {
        for (const Key key : keys) PressKey(key);
    }
};

//  1 2 3 4
//  3 4 1 2
//  2 3 4 1
//  4 1 2 3
// All of the 2s are given, so the pad hides its 2.
const std::vector<Cell> SMALL_GAPS{{0, 0}, {1, 1}, {2, 1}, {3, 3}};

// One row of the table: keys to press, then the state expected after them. The rows share one
// game, so mistakes and moves are running totals, and a row can't be moved without reworking the
// later ones.
struct Step {
    const char* does;
    std::vector<Key> keys;
    Cell selected;
    std::string shown;
    std::vector<int> notes;
    int mistakes;
    std::size_t moves;
};

TEST_F(BoardKeysTest, EachKeyPressesItsControlAndOnlyWhereATapWouldReachIt) {
    Play(2, SMALL_GAPS, "4x4");
    const Step steps[] = {
        {"a digit goes into the selected cell", {Key::Digit1}, {0, 0}, "1", {}, 0, 1},
        {"Control+Z takes it back", {Key::Undo}, {0, 0}, "", {}, 0, 0},
        {"an arrow stops at the edge", {Key::Up, Key::Left}, {0, 0}, "", {}, 0, 0},
        {"arrows move the selection", {Key::Right, Key::Down}, {1, 1}, "", {}, 0, 0},
        {"N switches notes on and off", {Key::N, Key::Digit3, Key::Digit4, Key::N}, {1, 1}, "", {3, 4}, 0, 2},
        {"Delete erases", {Key::Delete}, {1, 1}, "", {}, 0, 3},
        {"a wrong digit is a mistake", {Key::Digit3}, {1, 1}, "3", {}, 1, 4},
        {"Backspace erases", {Key::Backspace}, {1, 1}, "", {}, 1, 5},
        {"a used-up digit's key is hidden", {Key::Digit2}, {1, 1}, "", {}, 1, 5},
        {"a letter is a digit that this board lacks", {Key::A, Key::G}, {1, 1}, "", {}, 1, 5},
        {"the digit of a given is refused", {Key::Right, Key::Digit1}, {1, 2}, "1", {}, 1, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.does);
        PressKeys(step.keys);
        EXPECT_EQ(Board().SelectedCell(), step.selected);
        EXPECT_EQ(TextOf(CellName(step.selected)), step.shown);
        EXPECT_EQ(Puzzle().GetNotes(step.selected.row, step.selected.col), step.notes);
        EXPECT_EQ(Game().Mistakes(), step.mistakes);
        EXPECT_EQ(Puzzle().undoStack.size(), step.moves);
    }
    // Arrows and refused keys are silent, and an undo sounds like an erasure.
    EXPECT_THAT(PlayedSounds(), ElementsAre("number-placed", "erased", "btn-click", "number-placed", "number-placed",
                                            "btn-click", "erased", "number-incorrect", "erased"));
}

TEST_F(BoardKeysTest, TheLettersAToGEnterTenToSixteen) {
    // The 5 missing at {1, 0} serves the end of the test: it leaves the board unsolved, so undo
    // still works, and keeps 5 on the pad for a note.
    std::vector<Cell> gaps{{0, 0}, {1, 0}};
    for (int col = 9; col < 16; ++col) gaps.push_back({0, col});
    Play(4, gaps, "16x16");
    PressKey(Key::Digit1);
    TapCell(*this, {0, 8});
    // As a quick typist's keys, which come in one frame.
    for (const Key key : {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G}) {
        // Right must be handled before the letter: from column 8 the first pair moves to column 9
        // and enters 10 there.
        for (const Key each : {Key::Right, key})
            Engine::Current().Post({.type = platform::InputEvent::Type::KeyDown, .key = each});
        Wait(0.05);
    }
    EXPECT_EQ(TextOf("cell_0_0"), "1");
    for (int col = 9; col < 16; ++col) EXPECT_EQ(TextOf(CellName({0, col})), std::to_string(col + 1)) << col;
    EXPECT_EQ(Game().Mistakes(), 0);

    // Undo empties {0, 15} again, which also brings 16 back to the pad, so G can write a note.
    PressKeys({Key::Undo, Key::N, Key::Digit5, Key::G});
    EXPECT_THAT(Puzzle().GetNotes(0, 15), ElementsAre(5, 16));
}

/// As the window reports an arrow held down. Only the board's selection follows it: the bricks game and the back key
/// read the keys that went down.
TEST_F(BoardKeysTest, AnArrowHeldDownKeepsMovingTheSelection) {
    Play(2, SMALL_GAPS, "4x4");
    PressKey(Key::Right);
    // Down takes the row from 0 to 3. Right starts at column 1, reaches 3 on the second repeat and
    // stays there on the third.
    for (int repeat = 0; repeat < 3; ++repeat) {
        Engine::Current().Post({.type = platform::InputEvent::Type::KeyDown, .key = Key::Down, .repeat = true});
        Engine::Current().Post({.type = platform::InputEvent::Type::KeyDown, .key = Key::Right, .repeat = true});
        Wait(1.0 / 60);
        EXPECT_FALSE(Engine::Current().KeyDown(Key::Right));
    }
    EXPECT_EQ(Board().SelectedCell(), (Cell{3, 3}));
}

TEST_F(BoardKeysTest, KeysDoNothingUnderAPopupDuringTheOpeningOrAwayFromTheGame) {
    Play(2, SMALL_GAPS, "4x4");
    const auto pressEveryKind = [this] {
        PlayedSounds().clear();
        PressKeys({Key::Digit1, Key::Right, Key::N, Key::Undo, Key::Delete});
    };
    const auto expectNothingDone = [] {
        // A moved selection, a move left on the stack or switched notes would show here.
        EXPECT_EQ(Board().SelectedCell(), (Cell{0, 0}));
        EXPECT_THAT(Puzzle().undoStack, IsEmpty());
        EXPECT_EQ(Puzzle().useNote, 0);
    };

    Tap("game_settings");
    pressEveryKind();
    EXPECT_THAT(PlayedSounds(), IsEmpty());
    EXPECT_THAT(Popups(), ElementsAre("game_settings_popup"));
    expectNothingDone();
    Back();
    Wait(0.5);

    // Paused, the board lies under the play button, and a key only resumes as a tap on the pad does.
    Game().PressPauseGame(false);
    PressKey(Key::Right);
    EXPECT_TRUE(Game().IsPaused());
    PressKey(Key::Digit1);
    EXPECT_FALSE(Game().IsPaused());
    expectNothingDone();

    // Continuing plays the opening again, and 0.3 seconds in it is still running, with the game
    // paused.
    Game().ContinueActiveGame();
    Wait(0.3);
    pressEveryKind();
    EXPECT_TRUE(Game().IsPaused());
    WaitUntilPlaying(*this);
    expectNothingDone();

    Back();
    ClearPopups(*this);
    pressEveryKind();
    EXPECT_THAT(PlayedSounds(), IsEmpty());
    EXPECT_EQ(ScreenId(), "main");
    expectNothingDone();
}

}  // namespace
