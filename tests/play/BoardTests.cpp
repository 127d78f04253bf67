/*
 * Plays real games through the app's screen and checks what the board shows and does: digits,
 * notes, hints, waves, pausing, cages and frames, and the colours and sizes that keep it readable.
 * Most tests call Play, which starts a 6x6 puzzle with chosen blanks, then tap controls and
 * compare the puzzle's data with the colours and texts of the cell views. The tests of note
 * spacing start the app's own games instead, so they look up a fitting cell at run time. A few
 * tests need no game and check colour arithmetic or screen fitting directly.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/theme/ThemeCatalog.h"
#include "framework/theme/ThemeColor.h"
#include "framework/theme/ThemeManager.h"
#include "platform/Platform.h"
#include "play/board/CellNotes.h"
#include "play/board/FramePieces.h"
#include "play/board/GameScreen.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/PuzzleBoardCell.h"
#include "play/killer/KillerSudokuManager.h"
#include "progression/currency/CurrencyManager.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin::Sudoku;
using namespace Playing;
using Pellorin::CurrencyManager;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using CellType = PuzzleData::CellType;

// Boxes of 2 rows and 3 columns.
constexpr int SOLUTION[6][6] = {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 1, 2, 3}, {2, 3, 1, 5, 6, 4},
                                {5, 6, 4, 2, 3, 1}, {3, 1, 2, 6, 4, 5}, {6, 4, 5, 3, 1, 2}};
// The blanks hide three 2s and three 5s; the digits 1, 3, 4 and 6 are wholly given, so their keys
// start out used up.
const std::vector<Cell> USUAL_GAPS{{0, 1}, {0, 4}, {1, 1}, {2, 0}, {4, 2}, {4, 5}};

class BoardTest : public AppTest {
protected:
    void Play(const std::vector<Cell>& gaps = USUAL_GAPS) {
        // Two rows and three columns to a box, then the cells row by row: digits count from 0 and
        // t marks a given, so the usual cells begin t0,1,t2.
        std::string text = "1,2,3";
        for (int index = 0; index < 36; ++index) {
            const Cell cell{index / 6, index % 6};
            text += fmt::format(",{}{}", std::ranges::count(gaps, cell) ? "" : "t", SOLUTION[cell.row][cell.col] - 1);
        }
        LaunchPastFirstRun(*this);
        Game().SetNotDailyActivePuzzleData(PuzzleData::FromFile(text, 0, "6x6"));
        Game().NotDailyActivePuzzleData()->isOver = false;
        Game().ContinueActiveGame();
        WaitUntilPlaying(*this);
        PlayedSounds().clear();
    }

    static PuzzleBoard& Board() { return *Engine::Current().Root().Find("game")->GetInChildren<PuzzleBoard>(); }
    static PuzzleBoardCell& ViewOf(Cell cell) { return *Board().ActiveCells()[cell.row][cell.col]; }
    static Color ColorOf(Cell cell, const std::string& part) {
        return ViewOf(cell).GetNode().Find(part)->GetGraphic()->GetColor();
    }
    static int Hints() { return CurrencyManager::Instance()->GetAmount(CurrencyManager::HINTS); }

    static std::vector<Cell> CellsColored(std::string_view item) {
        std::vector<Cell> cells = AllCellsOf(*Board().ActivePuzzleData());
        std::erase_if(cells, [&](Cell cell) { return ViewOf(cell).RestingColor() != ThemeColor(item); });
        return cells;
    }

    /// The texts of that name on the screen, in reading order.
    std::vector<std::string> TextsOf(const std::string& name) const {
        std::vector<std::string> texts;
        for (const Element& element : Inspector::Named(name)) texts.push_back(element.text);
        return texts;
    }

    /// A cell's notes by digit.
    static std::map<int, const Text*> NotesIn(Cell cell) {
        std::map<int, const Text*> notes;
        // Switched-off children and those without a text are skipped. The pointers lead into the
        // cell's nodes, so use them before the board changes.
        for (const auto& child : ViewOf(cell).GetNode().GetInChildren<CellNotes>()->GetNode().Children()) {
            const auto* text = dynamic_cast<const Text*>(child->GetGraphic());
            if (text && child->ActiveSelf()) notes[std::stoi(text->GetText())] = text;
        }
        return notes;
    }

    static Cell FirstBlankCell() {
        for (const Cell cell : AllCellsOf(Puzzle())) {
            if (Puzzle().GetCellType(cell.row, cell.col) == CellType::Blank) return cell;
        }
        throw std::logic_error("the board has no blank cell");
    }

    // Turns notes on and off again around the entries, so notes must be off beforehand; otherwise
    // the digits would be placed as answers.
    void Note(Cell cell, const std::vector<int>& digits) {
        Tap("notes");
        for (const int digit : digits) Enter(*this, cell, digit);
        Tap("notes");
    }
};

TEST_F(BoardTest, ACorrectDigitScoresOnceAndAGivenTakesNone) {
    Play();
    Enter(*this, {0, 0}, 2);
    Tap("erase");
    Tap("undo");
    EXPECT_EQ(TextOf("cell_0_0"), "1");
    EXPECT_THAT(Puzzle().undoStack, IsEmpty());
    EXPECT_THAT(PlayedSounds(), IsEmpty());

    Enter(*this, {0, 1}, 2);
    Tap("digit_2");
    EXPECT_EQ(TextOf("cell_0_1"), "2");
    EXPECT_EQ(TextOf("score_value"), "56");
    EXPECT_THAT(PlayedSounds(), ElementsAre("number-placed"));
    Tap("notes");
    Tap("notes");
    EXPECT_THAT(PlayedSounds(), ElementsAre("number-placed", "btn-click", "btn-click"));

    Board().SetNumber(7);
    EXPECT_TRUE(log.TakeError("number: 7, bounds:[1,6]"));
}

TEST_F(BoardTest, TheSelectionShowsItsUnitsItsDigitAndItsClashes) {
    Play();
    TapCell(*this, {0, 1});
    EXPECT_THAT(CellsColored("puzzle_selected_primary"), ElementsAre(Cell{0, 1}));
    // Five others in the row, five in the column and the two of the box that lie in neither.
    EXPECT_EQ(CellsColored("puzzle_selected_secondary").size(), 12u);

    // 5 is wrong at {0, 1} and right at {1, 1}; 2 is wrong at {0, 4}. That makes two mistakes, one
    // short of the three shown as the limit.
    Tap("digit_5");
    Enter(*this, {1, 1}, 5);
    Enter(*this, {0, 4}, 2);
    EXPECT_EQ(TextOf("mistake_value"), "2/3");
    // The given 2 at {1, 4} shares the column and box of the selected 2, so it clashes; the 2s at
    // {3, 3} and {5, 5} share no unit with it and are highlighted.
    EXPECT_THAT(CellsColored("puzzle_incorrect_bg"), ElementsAre(Cell{1, 4}));
    EXPECT_THAT(CellsColored("puzzle_highlighted"), ElementsAre(Cell{3, 3}, Cell{5, 5}));
    EXPECT_THAT(CellsColored("puzzle_selected_primary"), ElementsAre(Cell{0, 4}));
    EXPECT_EQ(ColorOf({0, 4}, "number"), ThemeColor("puzzle_incorrect_text"));
}

TEST_F(BoardTest, ADigitClearsItsNotesUnlessItIsMarkedWrongAndUndoBringsThemBack) {
    Play();
    Note({0, 4}, {2, 5});
    EXPECT_EQ(TextOf("cell_0_4"), "");
    // A 5 at {0, 1} is marked wrong, so the notes in its row stay; the right 2 then removes the 2
    // from them.
    Enter(*this, {0, 1}, 5);
    EXPECT_THAT(TextsOf("note"), ElementsAre("2", "5"));
    Tap("digit_2");
    EXPECT_THAT(TextsOf("note"), ElementsAre("5"));

    // Selecting another cell first shows that undo also moves the selection back to the cell it
    // changes.
    TapCell(*this, {5, 5});
    Tap("undo");
    EXPECT_THAT(TextsOf("note"), ElementsAre("2", "5"));
    EXPECT_EQ(Board().SelectedCell(), (Cell{0, 1}));

    Tap("erase");
    // With mistakes unmarked, the wrong 5 looks like any placed digit and removes its note, yet it
    // is still counted: it is the second, after the first 5.
    Game().SetGameSetting(GameSetting::MISTAKES, false);
    Enter(*this, {0, 1}, 5);
    EXPECT_THAT(TextsOf("note"), ElementsAre("2"));
    EXPECT_EQ(ColorOf({0, 1}, "number"), ThemeColor("puzzle_placed_text"));
    EXPECT_EQ(Game().Mistakes(), 2);
}

TEST_F(BoardTest, AutoNotesLeaveTheCandidatesOrWithoutNoteRemovalEveryDigit) {
    // The units of these blanks lack just 1 and 4, so each blank takes both notes: four cells
    // times two makes 8. With note removal off it is all six digits, 24.
    Play({{0, 0}, {0, 3}, {1, 0}, {1, 3}});
    Tap("auto_notes");
    EXPECT_THAT(Puzzle().GetNotes(1, 3), ElementsAre(1, 4));
    EXPECT_EQ(TextsOf("note").size(), 8u);
    EXPECT_THAT(Puzzle().undoStack, IsEmpty());

    Game().SetGameSetting(GameSetting::NOTES, false);
    Tap("auto_notes");
    EXPECT_EQ(TextsOf("note").size(), 24u);
    EXPECT_EQ(CurrencyManager::Instance()->GetAmount(CurrencyManager::AUTO_NOTES), 0);
}

TEST_F(BoardTest, AutoNotesRuleOutAHintedDigitInItsUnits) {
    Play({{0, 0}, {0, 3}, {1, 0}, {1, 3}});
    Game().SetGameSetting(GameSetting::SMART_REMINDER, false);
    TapCell(*this, {0, 0});
    Tap("hint");
    ASSERT_EQ(Puzzle().GetCellType(0, 0), CellType::Hint);
    Tap("auto_notes");
    EXPECT_THAT(Puzzle().GetNotes(0, 3), ElementsAre(4)) << "its row";
    EXPECT_THAT(Puzzle().GetNotes(1, 0), ElementsAre(4)) << "its column and box";
    EXPECT_THAT(Puzzle().GetNotes(1, 3), ElementsAre(1, 4)) << "no unit of the hint";
}

TEST_F(BoardTest, AKeyIsGoneWhileItsDigitIsUsedUpRightlyOrWrongly) {
    Play();
    EXPECT_FALSE(IsTappable("digit_1"));
    // Three 2s are given and three are entered, the last of them wrongly at {4, 5}, where 5
    // belongs; six in all use up the key, whether right or not.
    for (const Cell cell : {Cell{0, 1}, Cell{2, 0}, Cell{4, 5}}) Enter(*this, cell, 2);
    EXPECT_FALSE(IsTappable("digit_2"));
    Tap("undo");
    EXPECT_TRUE(IsTappable("digit_2"));
    Game().SetGameSetting(GameSetting::NUMBERS, false);
    EXPECT_TRUE(IsTappable("digit_1"));
}

TEST_F(BoardTest, AHintOnAGivenGoesToTheLowestOpenRowAndTheFirstSmartOneOnlyExplains) {
    Play();
    Machine().preferences.DeleteKey("ShowHintUseTips");
    Tap("hint");
    EXPECT_TRUE(IsVisible("hint_tip"));
    EXPECT_EQ(Hints(), 3);

    Game().SetGameSetting(GameSetting::SMART_REMINDER, false);
    Tap("hint");
    EXPECT_FALSE(IsVisible("hint_tip"));
    // The selection rests on a given, so the hint picks a blank itself: row 4 is the lowest with
    // any, and column 2 comes before column 5.
    EXPECT_EQ(Puzzle().GetCellType(4, 2), CellType::Hint);
    EXPECT_EQ(Hints(), 2);
    EXPECT_EQ(Puzzle().starScore, 0);
}

TEST_F(BoardTest, ASolvedBoardTakesNoMoveAndNoHintAndWinsWhenItsWaveEnds) {
    Play({{0, 1}});
    Enter(*this, {0, 1}, 2);
    // These taps must fall while the closing wave runs. There is a move to undo, a digit to erase
    // and a stock of hints, yet the digit, the hints and the popups stay as they were.
    for (const char* control : {"undo", "erase", "cell_0_0", "hint"}) Tap(control);
    EXPECT_EQ(TextOf("cell_0_1"), "2");
    EXPECT_EQ(Hints(), 3);
    EXPECT_THAT(Popups(), IsEmpty());

    Wait(1);
    EXPECT_THAT(Popups(), Contains("puzzle_complete"));
    EXPECT_EQ(std::ranges::count(PlayedSounds(), "puzzle-complete"), 1);
}

TEST_F(BoardTest, AWaveRunsOverACompletedUnitAndLeavesTheSelectionAsItIsByThen) {
    Play();
    // The 2 completes column 2 and the lower left box but not row 4, where {4, 5} is blank. So the
    // wave reaches {4, 0} through the box, and {3, 0} stays out of it.
    Enter(*this, {4, 2}, 2);
    Wait(0.15);
    EXPECT_EQ(ColorOf({4, 0}, "overlay").WithAlpha(1), ThemeColor("puzzle_wave"));
    EXPECT_EQ(ColorOf({3, 0}, "overlay"), ThemeColor("puzzle_cell"));

    // {4, 0} was in the row and box of the old selection but shares nothing with {0, 4}. Once the
    // wave ends it must show the plain colour, not the one it had when the wave began.
    TapCell(*this, {0, 4});
    Wait(1);
    EXPECT_EQ(ColorOf({4, 0}, "overlay"), ThemeColor("puzzle_cell"));
    EXPECT_EQ(ColorOf({0, 4}, "overlay"), ThemeColor("puzzle_selected_primary"));
}

TEST_F(BoardTest, APausedBoardStaysHiddenInANewThemeAndATapOnlyResumes) {
    Play();
    Note({0, 4}, {5});
    Game().PressPauseGame(false);
    ThemeManager::Instance()->SetActiveTheme(4);
    EXPECT_EQ(TextOf("cell_0_0"), "");
    EXPECT_THAT(TextsOf("note"), IsEmpty());
    EXPECT_EQ(CellsColored("puzzle_cell").size(), 36u);

    // Had this tap also undone the last move, the 5 noted before the pause would be gone.
    Tap("undo");
    EXPECT_FALSE(Game().IsPaused());
    EXPECT_EQ(TextOf("cell_0_0"), "1");
    EXPECT_THAT(TextsOf("note"), ElementsAre("5"));
}

TEST_F(BoardTest, ReusedCellsShowNothingOfTheGameBefore) {
    Play();
    Tap("auto_notes");
    KillerSudokuManager::Instance()->PlayKiller();
    Wait(0.5);
    Game().PlayNewGame("16x16");
    WaitUntilPlaying(*this);
    EXPECT_THAT(TextsOf("cage_sum"), IsEmpty());
    EXPECT_THAT(TextsOf("note"), IsEmpty());
    EXPECT_GT(ElementNamed("digit_9").rect.y, ElementNamed("digit_8").rect.y);

    Game().SetGameSetting(GameSetting::LIVE_MODE, true);
    Game().PlayNewGame("4x4");
    WaitUntilPlaying(*this);
    // Live mode labels four rows and four columns; the cells and keys left from the larger board
    // must be out of sight.
    EXPECT_THAT(TextsOf("index_label"), ElementsAre("1", "2", "3", "4", "1", "2", "3", "4"));
    EXPECT_FALSE(IsVisible("cell_0_4"));
    EXPECT_FALSE(IsVisible("digit_5"));
}

TEST_F(BoardTest, AKillerGameKeepsItsCagesOverARestartUntilItIsOver) {
    const auto playKiller = [this] {
        ClearPopups(*this);
        KillerSudokuManager::Instance()->PlayKiller();
        WaitUntilPlaying(*this);
        return TextsOf("cage_sum");
    };
    WriteSaveFile("KillerSudokuManager", R"({"puzzleGroupData":7})");
    LaunchPastFirstRun(*this);
    const std::vector<std::string> sums = playKiller();
    int total = 0;
    for (const std::string& sum : sums) total += std::stoi(sum);
    // Each of the nine rows holds 1 to 9, which add up to 45, so cages that cover every cell once
    // sum to 405.
    EXPECT_EQ(total, 9 * 45);
    EXPECT_FALSE(IsVisible("score_value"));

    const std::string file = Puzzle().FileText();
    Restart();
    EXPECT_EQ(playKiller(), sums);
    Puzzle().isOver = true;
    playKiller();
    EXPECT_NE(Puzzle().FileText(), file);
}

/// Where a text's figures reach, up and down, in canvas units with y upward: one line is centred by its capitals.
struct Figures {
    float top;
    float bottom;
};

// Takes half the height of a capital either way from the middle of the box. At size 100 that is
// 35.7, so a text centred on y 200 spans 164.3 to 235.7.
Figures FiguresOf(const Text& text) {
    constexpr float CAP_HEIGHT = 0.714f;
    const Rect rect = text.GetNode().CanvasRect();
    const float reach = text.Style().size * CAP_HEIGHT / 2;
    return {rect.Center().y + reach, rect.Center().y - reach};
}

TEST_F(BoardTest, EveryNoteOfAFull16x16CellKeepsAGapToItsNeighbours) {
    LaunchPastFirstRun(*this);
    Game().SetGameSetting(GameSetting::NOTES, false);
    Game().PlayNewGame("16x16");
    WaitUntilPlaying(*this);
    ClearPopups(*this);
    Tap("auto_notes");
    const std::map<int, const Text*> notes = NotesIn(FirstBlankCell());
    ASSERT_EQ(notes.size(), 16u);

    const float pitch = notes.at(2)->GetNode().CanvasRect().Center().x - notes.at(1)->GetNode().CanvasRect().Center().x;
    for (int digit = 1; digit < 16; ++digit) {
        // 4, 8 and 12 end a row of notes, so the next digit is on another line.
        if (digit % 4 == 0) continue;
        const Text& left = *notes.at(digit);
        const Text& right = *notes.at(digit + 1);
        // Both texts are centred on their places, so half of each width lies between the centres.
        // With a pitch of 28 and widths of 20 and 24 the gap is 28 - 22 = 6, above the 4 required.
        const float gap = pitch - (left.PreferredWidth() + right.PreferredWidth()) / 2;
        EXPECT_GT(gap, pitch / 7) << digit << " and " << digit + 1;
        EXPECT_FALSE(left.Overflows()) << digit;
    }
}

TEST_F(BoardTest, TheFirstRowOfNotesInACageKeepsClearOfItsSum) {
    LaunchPastFirstRun(*this);
    KillerSudokuManager::Instance()->PlayKiller();
    WaitUntilPlaying(*this);
    ClearPopups(*this);
    const std::vector<Cell> cells = AllCellsOf(Puzzle());
    const auto withSum = std::ranges::find_if(cells, [](Cell cell) {
        // Find may give null for a cell without such a node, and a node that exists may be
        // switched off, so both are ruled out.
        const Node* sum = ViewOf(cell).GetNode().Find("cage_sum");
        return Puzzle().GetCellType(cell.row, cell.col) == CellType::Blank && sum && sum->ActiveInHierarchy();
    });
    ASSERT_NE(withSum, cells.end());
    Note(*withSum, {1, 2, 3});

    const auto& sum = dynamic_cast<const Text&>(*ViewOf(*withSum).GetNode().Find("cage_sum")->GetGraphic());
    const float side = ViewOf(*withSum).GetNode().CanvasRect().size.x;
    for (const auto& [digit, note] : NotesIn(*withSum)) {
        // y points up, so the space runs from the sum's bottom down to the note's top; for a cell
        // 100 wide it must exceed 6.
        EXPECT_GT(FiguresOf(sum).bottom - FiguresOf(*note).top, side * 0.06f) << digit;
    }
}

TEST_F(BoardTest, AFrameFollowsTheEdgeOfItsGroupAndNeverWrapsRoundTheBoard) {
    Play();
    const FramePieces alone{.leftTopConer = true,
                            .rightTopConer = true,
                            .leftBottomConer = true,
                            .rightBottomConer = true,
                            .topCenterBorder = true,
                            .leftCenterBorder = true,
                            .rightCenterBorder = true,
                            .bottomCenterBorder = true};
    // On a board six wide, 5 is the end of row 0 and 6 the start of row 1: neighbours by number
    // but not on the board, so the cell gets a full frame.
    EXPECT_EQ(FramePieces::Around(0, 5, {5, 6}, Puzzle()), alone);
    const FramePieces bendOfAnL{.leftBottomConer = true,
                                .leftTopBorder = true,
                                .leftCenterBorder = true,
                                .bottomCenterBorder = true,
                                .bottomRightBorder = true,
                                .rightTopOutConer = true};
    // 1, 7 and 8 are {0, 1}, {1, 1} and {1, 2}. The middle cell is open upward and to the right,
    // and since {0, 2} is outside the group, it needs an inner corner there.
    EXPECT_EQ(FramePieces::Around(1, 1, {1, 7, 8}, Puzzle()), bendOfAnL);
}

/// The light that an sRGB channel gives, from 0 to 1.
double Linear(float channel) {
    // The curve is straight near black and a power above it; a channel of 0.5 gives about 0.21 of
    // the light.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

/// The contrast ratio of two opaque colours, from 1 to 21, as readers of text perceive it.
double Contrast(Color one, Color other) {
    const auto luminance = [](Color color) {
        return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
    };
    const double first = luminance(one);
    const double second = luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// How far apart two opaque colours look: the distance between them in CIE Lab, under daylight (D65). About 2 is
/// the least that an eye tells apart side by side.
double ColorDifference(Color one, Color other) {
    const auto lab = [](Color color) {
        const double r = Linear(color.r);
        const double g = Linear(color.g);
        const double b = Linear(color.b);
        const auto f = [](double t) {
            constexpr double EDGE = 6.0 / 29;
            // A cube root, replaced near 0 by a line because the root is infinitely steep there.
            // Both give 6/29 at the edge, so they meet without a jump.
            return t > EDGE * EDGE * EDGE ? std::cbrt(t) : t / (3 * EDGE * EDGE) + 4.0 / 29;
        };
        // The divisors scale the white point to 1 in x and z, so greys end up with about 0 in the
        // last two values.
        const double x = f((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047);
        const double y = f(0.2126729 * r + 0.7151522 * g + 0.0721750 * b);
        const double z = f((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883);
        return std::array{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const auto first = lab(one);
    const auto second = lab(other);
    return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

TEST(ColorDifferenceTest, MeasuresTheDistanceInLab) {
    EXPECT_NEAR(ColorDifference(Color::Black(), Color::White()), 100, 0.01);
    EXPECT_NEAR(ColorDifference(Color::Hex(0xff0000), Color::Hex(0x00ff00)), 170.6, 0.1);
}

TEST_F(BoardTest, InEveryThemeTheFourFillsOfTheBoardStandApartAndEveryTextReadsOnEach) {
    constexpr double READABLE = 4.5;
    struct Apart {
        const char* fill;
        const char* other;
        double least;
    };
    // The selected cell, the cells of its digit, its row, column and box, and the rest.
    constexpr Apart FILLS[]{{"puzzle_selected_primary", "puzzle_highlighted", 10},
                            {"puzzle_highlighted", "puzzle_selected_secondary", 10},
                            {"puzzle_selected_secondary", "puzzle_cell", 4}};
    LaunchPastFirstRun(*this);
    const ThemeCatalog catalog;
    for (int theme = 0; theme < std::ssize(catalog.Themes()); ++theme) {
        const auto color = [&](std::string_view item) { return *catalog.FindColor(item, theme); };
        const std::string& name = catalog.Themes()[theme].name;
        for (const auto& [fill, other, least] : FILLS) {
            EXPECT_GE(ColorDifference(color(fill), color(other)), least) << name << ": " << fill << ", " << other;
        }
        for (const char* fill :
             {"puzzle_selected_primary", "puzzle_highlighted", "puzzle_selected_secondary", "puzzle_cell"}) {
            for (const char* text : {"puzzle_clue_text", "puzzle_placed_text", "puzzle_hint_text",
                                     "puzzle_incorrect_text", "puzzle_note_text"}) {
                EXPECT_GE(Contrast(color(text), color(fill)), READABLE) << name << ": " << text << " on " << fill;
            }
        }
    }
}

/// From the board's first cell to its last, in pixels.
platform::PixelRect BoardOnScreen(const AppDriver& app) {
    return app.ElementNamed("cell_0_0").rect.Union(app.ElementNamed("cell_8_8").rect);
}

TEST_F(BoardTest, AtTwiceTheDesktopsScaleTheBoardIsLaidOutAsAtOnceAndTwiceAsSharp) {
    options.size = {540, 960};
    LaunchPastFirstRun(*this);
    StartGame(*this, "easy");
    const platform::PixelRect usual = BoardOnScreen(*this);
    const auto boardOn = [this](WindowSize size, double desktopScale) {
        // The options take effect at the next launch, hence the restart; the saved game is then
        // continued, so the same board is measured.
        options.size = size;
        options.desktopScale = desktopScale;
        Restart();
        ClearPopups(*this);
        TapWhenReady("continue");
        WaitUntilPlaying(*this);
        return BoardOnScreen(*this);
    };

    const platform::PixelRect sharp = boardOn({1080, 1920}, 2);
    EXPECT_NEAR(sharp.x, 2 * usual.x, 1);
    EXPECT_NEAR(sharp.y, 2 * usual.y, 1);
    EXPECT_NEAR(sharp.width, 2 * usual.width, 1);
    // A phone's screen of that size keeps its fit.
    EXPECT_NEAR(boardOn({1080, 1920}, 1).width, 0.9 * sharp.width, 2);
}

TEST(PlayAreaFitTest, ShrinksOnKnownScreensAndOnTablets) {
    EXPECT_FLOAT_EQ(PlayAreaFit::For(800, 1280, 10)->scale, 0.8f);
    EXPECT_TRUE(PlayAreaFit::For(1080, 1920, 5.5f)->reachesTop);
    EXPECT_FALSE(PlayAreaFit::For(1600, 2560, 10)->reachesTop);
    // The result is empty for a screen that needs no fit, so test it before reading scale or
    // reachesTop.
    EXPECT_FALSE(PlayAreaFit::For(1440, 2560, 5.5f));
}

}  // namespace
