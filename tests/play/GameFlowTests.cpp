/*
 * Plays whole games from launch to completion popup by tapping named controls, then compares what
 * the screen shows with the figures kept for the puzzle and its group. Two parameterised fixtures
 * repeat scenarios over the puzzle groups and over both editions, while the other tests use
 * GameTest directly. The edition is chosen through the options, which must be set before the app
 * launches. Many scenarios restart the app halfway, so what they check afterwards has to come from
 * the save and not from memory.
 */
#include "platform/Platform.h"
#include "play/GameTest.h"
#include "play/PlayCounters.h"
#include "play/daily/DailyManager.h"
#include "play/killer/KillerSudokuManager.h"

using namespace Playing;
using namespace Pellorin::Sudoku;

namespace {

// One row of the table below. The growth is what the completion popup should announce for a win,
// and 0 means that no growth value is shown.
struct GroupCase {
    bool killerEdition;
    std::string groupId;
    int boardSize;
    int growth;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GroupCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GroupCase& run, std::ostream* out) {
    *out << (run.killerEdition ? "killer " : "") << run.groupId;
}

class EveryGroup : public GameTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(EveryGroup, IsPlayedFromTheHomeScreenToItsCompletionPopupAndBack) {
    const GroupCase& start = GetParam();
    // This comes before Begin, because Begin launches the app.
    if (start.killerEdition) options.packageId = KILLER_PACKAGE_ID;
    Begin(start.groupId);
    EXPECT_EQ(Puzzle().boardSize, start.boardSize);
    // Taken while the game is still active: after the win and the restart there is no unfinished
    // game to ask, yet its score and time are needed for the last checks.
    const auto puzzle = Game().ActivePuzzleData();

    Win();
    ASSERT_EQ(TopPopup(), "puzzle_complete");
    EXPECT_EQ(TextOf("score_value"), std::to_string(puzzle->starScore));
    EXPECT_TRUE(IsVisible("new_best_time"));
    // A hidden value counts as 0, which keeps std::stoi away from a control that is not on screen.
    // The 4x4 row expects 0 this way, and the hard row expects the text to read 2.
    EXPECT_EQ(IsVisible("garden_growth_earned_value") ? std::stoi(TextOf("garden_growth_earned_value")) : 0,
              start.growth);
    EXPECT_FALSE(IsVisible("complete_continue"));

    Tap("complete_home");
    // The group's figures are read after a restart, so a win that was counted but not saved would
    // fail here.
    Restart();
    EXPECT_FALSE(IsVisible("continue"));
    EXPECT_EQ(Group(start.groupId).PuzzlesStarted(), 1);
    EXPECT_EQ(Group(start.groupId).WinsWithNoMistakes(), 1);
    EXPECT_EQ(Group(start.groupId).BestScore(), puzzle->starScore);
    EXPECT_EQ(Group(start.groupId).MinTime(), puzzle->elapsedTime);
}

// Test names within a suite must be unique, and groups such as easy occur in both editions. The
// prefix turns the second one into killer_easy.
INSTANTIATE_TEST_SUITE_P(
    BothEditions, EveryGroup,
    testing::Values(GroupCase{false, "4x4", 4, 0}, GroupCase{false, "6x6", 6, 0}, GroupCase{false, "easy", 9, 1},
                    GroupCase{false, "medium", 9, 1}, GroupCase{false, "hard", 9, 2}, GroupCase{false, "expert", 9, 3},
                    GroupCase{false, "16x16", 16, 0}, GroupCase{true, "easy", 9, 1}, GroupCase{true, "medium", 9, 1},
                    GroupCase{true, "hard", 9, 2}, GroupCase{true, "expert", 9, 3}),
    [](const auto& run) { return (run.param.killerEdition ? "killer_" : "") + run.param.groupId; });

class EitherEdition : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // A fixture's constructor runs before the test body, so the edition is settled by the time a
    // test launches the app.
    EitherEdition() {
        if (GetParam()) options.packageId = KILLER_PACKAGE_ID;
    }
};

TEST_P(EitherEdition, TheFirstLaunchLeadsThroughTheRules) {
    Launch();
    TapWhenReady("newbee_new");
    // Each look is preceded by half a second for the page to change. The loop ends when the last
    // page no longer offers a next one, so the test does not depend on the number of pages.
    for (Wait(0.5); IsVisible("help_next"); Wait(0.5)) Tap("help_next");
    Tap("help_done");
    EXPECT_TRUE(Popups().empty());
    // The killer edition returns to the main screen after its rules, while the classic one goes
    // straight into a 6x6 game.
    if (GetParam()) {
        EXPECT_EQ(ScreenId(), "main");
        return;
    }
    WaitUntilPlaying(*this);
    EXPECT_EQ(Puzzle().boardSize, 6);
    Win();
    EXPECT_EQ(TopPopup(), "puzzle_complete");
}

TEST_P(EitherEdition, AGameSurvivesQuittingWithItsUndoHistoryAndItsMistakes) {
    Begin("medium");
    const std::vector<Cell> blanks = UnsolvedCells();
    // The argument is the number of cells to leave, not to fill. With 50 blanks it is 48, so two
    // cells are solved, and the mistake that follows is the third move.
    SolveAllBut(*this, std::ssize(blanks) - 2);
    MakeMistake(*this);
    Wait(5);
    // Taken after the five seconds of play, so that the saved time is clearly above zero when it
    // is compared with the restored one.
    const Json before = Puzzle().Save();

    Restart();
    ClearPopups(*this);
    Tap("continue");
    WaitUntilPlaying(*this);
    EXPECT_EQ(Puzzle().Save()["savedCells"], before["savedCells"]);
    EXPECT_NEAR(Puzzle().elapsedTime, before["elapsedTime"].AsFloat(), 0.1);
    EXPECT_TRUE(Shows("1/3"));

    // Three taps take back the mistake and the two solved cells. They work only if the undo
    // history came through the restart, and the board must then have its first blanks again.
    for (int move = 0; move < 3; ++move) Tap("undo");
    EXPECT_EQ(UnsolvedCells(), blanks);
    EXPECT_EQ(Puzzle().GetNumber(blanks[2].row, blanks[2].col), PuzzleData::NO_NUMBER);
    Win();
    EXPECT_EQ(Group("medium").PuzzlesCompleted(), 1);
    // Undoing a wrong digit does not wipe out the mistake: the game counts as completed, but not
    // as won without mistakes.
    EXPECT_EQ(Group("medium").WinsWithNoMistakes(), 0);
}

TEST_P(EitherEdition, ALostGameIsRevivedThenCarriedOnThenReplaced) {
    options.ads = AdOutcome::Grant;
    Begin("hard");
    // A streak above zero is planted so that the checks can tell a streak that was kept from one
    // that was ended.
    Group("hard").SetCurrentWinStreak(4);
    Lose();
    // Back must not dismiss the lost game, or the choices tapped below would be gone.
    Back();
    ASSERT_EQ(TopPopup(), "game_over");

    Tap("second_chance");
    WaitUntilPlaying(*this);
    // The second chance takes back one mistake, from 3 to 2, and spares the streak. One more
    // mistake therefore loses the game again.
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_EQ(Group("hard").CurrentWinStreak(), 4);

    Lose();
    // Carrying on clears all the mistakes, from 3/3 to 0/3, but it costs the streak, which drops
    // from 4 to 0.
    Tap("keep_going");
    EXPECT_TRUE(Shows("0/3"));
    EXPECT_FALSE(Game().IsPaused());
    EXPECT_EQ(Group("hard").CurrentWinStreak(), 0);

    Lose();
    Tap("game_over_new_game");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("restart"));
    Tap("difficulty_easy");
    WaitUntilPlaying(*this);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(Shows("Easy"));
    EXPECT_FALSE(Shows("Hard"));
    EXPECT_EQ(Game().Mistakes(), 0);
    // Replacing the lost game leaves this flag set. The test of extra mistakes in GamePopups
    // starts from the same value and sees it cleared once the offer is taken.
    EXPECT_EQ(Machine().preferences.GetInt("needShowExtraMistakes"), 1);
}

INSTANTIATE_TEST_SUITE_P(Game, EitherEdition, testing::Bool(),
                         [](const auto& run) { return run.param ? "killer" : "classic"; });

TEST_F(GameTest, TheClockRunsOnlyWhileTheBoardIsBeingPlayed) {
    Begin("easy");
    EXPECT_LT(Puzzle().elapsedTime, 0.1f);
    Wait(2);
    Tap("pause");
    EXPECT_EQ(TopPopup(), "pause_popup");
    Wait(5);
    Tap("resume");
    Wait(1);
    GoHome();
    Wait(5);
    // Two seconds before the pause and one after it make 3. The five seconds in the pause popup
    // and the five at home must not count, and either would far exceed the tolerance.
    EXPECT_NEAR(Puzzle().elapsedTime, 3, 0.3);
}

TEST_F(GameTest, AnInterruptedOpeningNeverLeavesTheGameStuck) {
    LaunchPastFirstRun(*this);
    Game().PlayNewGame("easy");
    // Half a second is too short for the opening to finish, so the player leaves in the middle of
    // it. The four seconds at home then give a late popup the chance to show itself.
    Wait(0.5);
    GoHome();
    Wait(4);
    EXPECT_TRUE(Popups().empty());

    Tap("continue");
    Wait(0.5);
    // Changes a setting while the game is still opening. The mistake made afterwards proves that
    // the board takes input, since a stuck game would not count it.
    Game().SetGameSetting(GameSetting::LIVE_MODE, true);
    WaitUntilPlaying(*this);
    MakeMistake(*this);
    EXPECT_EQ(Game().Mistakes(), 1);
}

TEST_F(GameTest, TheNextGameFromTheCompletionPopupRunsOnceTheBannerHasGone) {
    Begin("4x4");
    Win();
    Tap("complete_new_game");
    WaitUntil([this] { return TopPopup() == "completed_percent_popup"; });
    Wait(1);
    EXPECT_TRUE(Shows("95.7%"));
    // Compared exactly with 0: the clock must not have started at all while the banner is up, even
    // a second after it appeared.
    EXPECT_EQ(Puzzle().elapsedTime, 0);
    WaitUntil([this] { return Popups().empty(); });
    EXPECT_FALSE(Game().IsPaused());

    // The extra 30 seconds make this game slower than the first, so the best time must stand and
    // no new one may be announced.
    Wait(30);
    Win();
    EXPECT_FALSE(IsVisible("new_best_time"));
    EXPECT_EQ(Group("4x4").BestWinStreak(), 2);
    Tap("complete_share");
    EXPECT_EQ(TopPopup(), "stage_complete_share");
    // Back goes one step at a time, first from sharing to the completion popup and then from there
    // to the main screen.
    Back();
    EXPECT_EQ(TopPopup(), "puzzle_complete");
    Back();
    EXPECT_EQ(ScreenId(), "main");
    EXPECT_EQ(RunWide<PlayCounters>().completedPuzzleCount, 2);
}

TEST_F(GameTest, AKillerGameHasThreeMistakesAndLeavesTheNormalGameToBeRestarted) {
    LaunchPastFirstRun(*this);
    Tap("killer");
    WaitUntilPlaying(*this);
    // Remembered until the end of the test, where the same cell must still be marked wrong after a
    // normal game and an app restart in between.
    const Cell wrong = MakeMistake(*this);
    EXPECT_TRUE(Shows("1/3"));
    GoHome();

    StartGame(*this, "6x6");
    const std::vector<Cell> blanks = UnsolvedCells();
    SolveAllBut(*this, 10);
    Restart();
    // The killer game is opened between leaving the 6x6 game and asking for a new one, to show
    // that it does not take the place of the normal game that can be restarted.
    ClearPopups(*this);
    Tap("killer");
    WaitUntilPlaying(*this);
    GoHome();

    Tap("new_game");
    Wait(0.5);
    // The label has a no-break space before the bracket, so an ordinary space here would not
    // match.
    EXPECT_EQ(TextOf("restart"), "Restart\u00a0(6×6)");
    Tap("restart");
    WaitUntilPlaying(*this);
    EXPECT_EQ(UnsolvedCells(), blanks);
    // Restarting brings back the same puzzle with its first blanks, but counts as another start,
    // hence 2.
    EXPECT_EQ(Group("6x6").PuzzlesStarted(), 2);
    GoHome();

    Tap("killer");
    WaitUntilPlaying(*this);
    EXPECT_EQ(Puzzle().GetCellType(wrong.row, wrong.col), PuzzleData::CellType::Incorrect);
    Win();
    EXPECT_FALSE(IsVisible("complete_new_game"));
    Tap("complete_continue");
    EXPECT_EQ(ScreenId(), "main");
    EXPECT_EQ(KillerSudokuManager::Instance()->PuzzleGroupData().PuzzlesCompleted(), 1);
}

TEST_F(GameTest, GoingOnAfterLosingAKillerGameEndsOnlyTheKillerStreak) {
    LaunchPastFirstRun(*this);
    // Set beforehand so that the last check can show that carrying on leaves the flag alone.
    Machine().preferences.SetInt("needShowExtraMistakes", 1);
    Tap("killer");
    WaitUntilPlaying(*this);
    KillerSudokuManager::Instance()->PuzzleGroupData().SetCurrentWinStreak(3);
    DailyManager::Instance()->GroupData().SetCurrentWinStreak(2);
    Lose();
    Tap("keep_going");
    EXPECT_EQ(KillerSudokuManager::Instance()->PuzzleGroupData().CurrentWinStreak(), 0);
    EXPECT_EQ(DailyManager::Instance()->GroupData().CurrentWinStreak(), 2);
    EXPECT_EQ(Machine().preferences.GetInt("needShowExtraMistakes"), 1);
}

TEST_F(GameTest, LeavingAGameForAnotherGroupEndsItsStreakAndEveryThirdLargeGameAsksForAnInterstitial) {
    Begin("easy");
    Group("easy").SetCurrentWinStreak(2);
    // Held by reference, so each step of the loop reads the current count and not the one from
    // before it.
    const int& shows = RunWide<PlayCounters>().showGameCount;
    struct Step {
        std::string groupId;
        int easyStreak;
        int shows;
    };
    // The opening easy game is the first large one. Another easy game makes 2 and keeps the
    // streak, the 4x4 game ends the streak but is not counted, and the hard game is the third,
    // which sends the count back to 0.
    for (const Step& step : {Step{"easy", 2, 2}, Step{"4x4", 0, 2}, Step{"hard", 0, 0}}) {
        GoHome();
        StartGame(*this, step.groupId);
        EXPECT_EQ(Group("easy").CurrentWinStreak(), step.easyStreak) << step.groupId;
        EXPECT_EQ(shows, step.shows) << step.groupId;
    }
}

TEST_F(GameTest, AutoCompleteFinishesTheBoardInNotesModeAndWaitsOutAPause) {
    Begin("easy");
    SolveAllBut(*this, 10);
    Wait(0.3);
    EXPECT_FALSE(IsVisible("auto_complete"));
    MakeMistake(*this);
    const Cell last = UnsolvedCells().back();
    // Ten cells are one too many for the offer. Filling one more correctly leaves nine, and the
    // button must appear despite the wrong digit on the board and the notes mode switched on next.
    Enter(*this, last, Puzzle().GetCorrectNumber(last.row, last.col));
    Tap("notes");
    TapWhenReady("auto_complete");
    Wait(1);

    Tap("pause");
    // Taken inside the pause, as the filling has already begun. Three seconds later the same cells
    // must still be empty.
    const std::vector<Cell> left = UnsolvedCells();
    Wait(3);
    EXPECT_EQ(UnsolvedCells(), left);
    Tap("resume");
    WaitUntil([this] { return TopPopup() == "puzzle_complete"; });
}

TEST_F(GameTest, AutoCompleteIsOfferedOnceFewEnoughCellsAreLeftForTheBoard) {
    LaunchPastFirstRun(*this);
    // The 4x4 board is too small to need it at all.
    for (const auto& [groupId, offeredAt] : {std::pair{"6x6", 4}, {"easy", 9}, {"16x16", 16}, {"4x4", 0}}) {
        SCOPED_TRACE(groupId);
        StartGame(*this, groupId);
        // One cell above the limit is tried first, because solving only goes downwards: a 6x6
        // board is checked with 5 cells left and then with 4.
        SolveAllBut(*this, offeredAt + 1);
        Wait(0.5);
        EXPECT_FALSE(IsVisible("auto_complete"));
        if (offeredAt > 0) {
            SolveAllBut(*this, offeredAt);
            Wait(0.5);
            EXPECT_TRUE(IsVisible("auto_complete"));
        }
        GoHome();
    }
}

TEST_F(GameTest, AutoCompleteStaysWithTheGameThatEarnedIt) {
    Begin("6x6");
    SolveAllBut(*this, 4);
    TapWhenReady("auto_complete");
    GoHome();
    Wait(3);
    // The filling was started just before leaving, so a fill that went on at home would have
    // reduced these four cells.
    EXPECT_EQ(UnsolvedCells().size(), 4u);

    Tap("continue");
    WaitUntilPlaying(*this);
    TapWhenReady("auto_complete");
    // Called directly and not through the home screen, so the new game replaces the old one while
    // its cells are being filled. An empty undo stack shows that no fill reached the new board.
    Game().PlayNewGame("6x6");
    WaitUntilPlaying(*this);
    Wait(1);
    EXPECT_FALSE(IsVisible("auto_complete"));
    EXPECT_TRUE(Puzzle().undoStack.empty());
}

TEST_F(GameTest, AGameLeftDuringItsLastWaveIsWonOnce) {
    Begin("4x4");
    // Leaves no cell empty, but unlike Win it goes straight on to the restart, before the
    // completion popup has been dealt with.
    SolveAllBut(*this, 0);
    Restart();
    ClearPopups(*this);
    Tap("continue");
    Wait(6);
    // Comparing the whole list also catches a second completion popup, and the count below catches
    // a win recorded twice.
    EXPECT_EQ(Popups(), std::vector<std::string>{"puzzle_complete"});
    EXPECT_EQ(Group("4x4").PuzzlesCompleted(), 1);
    Tap("complete_new_game");
    WaitUntilPlaying(*this);

    SolveAllBut(*this, 0);
    Back();
    // The same moment is left by Back this time. The test waits until the game is no longer
    // active, after which the total must be exactly 2.
    WaitUntil([] { return !Game().ActivePuzzleData(); });
    ClearPopups(*this);
    EXPECT_EQ(ScreenId(), "main");
    EXPECT_FALSE(IsVisible("continue"));
    EXPECT_EQ(Group("4x4").PuzzlesCompleted(), 2);
}

TEST_F(GameTest, ADailyGameKeepsItsMistakesUntilItIsLostAndThenStartsAfresh) {
    // Works from wherever the test stands, be it a popup, the main screen or the calendar itself,
    // where the tab is not tapped again.
    const auto playToday = [this] {
        ClearPopups(*this);
        if (ScreenId() != "daily") Tap("tab_daily");
        Wait(0.5);
        Tap("play_day");
    };
    LaunchPastFirstRun(*this);
    Machine().preferences.SetInt("needShowDesc", 0);
    playToday();
    TapWhenReady("daily_rules_done");
    WaitUntilPlaying(*this);
    MakeMistake(*this);

    // The opening of a game that has been left does not follow the player to the calendar.
    Game().PlayDailyGameAgain();
    Wait(0.5);
    Back();
    Wait(2);
    EXPECT_TRUE(Popups().empty());

    playToday();
    WaitUntilPlaying(*this);
    MakeMistake(*this);
    Restart();
    playToday();
    WaitUntilPlaying(*this);
    // Two mistakes were made but one is shown, since the first belonged to the game that was
    // replaced. The second survived the restart.
    EXPECT_TRUE(Shows("1/3"));
    // The first game and the one played again make two starts. Returning to the unfinished game,
    // even after a restart, adds none.
    EXPECT_EQ(DailyManager::Instance()->GroupData().PuzzlesStarted(), 2);

    Lose();
    EXPECT_TRUE(IsVisible("start_over"));
    EXPECT_FALSE(IsVisible("game_over_new_game"));
    Restart();
    playToday();
    WaitUntilPlaying(*this);
    EXPECT_TRUE(Puzzle().undoStack.empty());
    Win();
    ASSERT_EQ(TopPopup(), "puzzle_daily_completed");
    // The day is marked as soon as the popup shows, so that its star waits on the calendar however the popup closes.
    EXPECT_TRUE(DailyManager::Instance()->CheckCompletedAnimation());
    Tap("complete_continue");
    EXPECT_EQ(ScreenId(), "daily");
    EXPECT_EQ(DailyManager::Instance()->GroupData().PuzzlesStarted(), 3);
    // The mistakes of the lost attempt do not spoil this one, which began afresh as the third
    // start.
    EXPECT_EQ(DailyManager::Instance()->GroupData().WinsWithNoMistakes(), 1);
    EXPECT_FALSE(Game().HasUnfinishedGame());
}

TEST_F(GameTest, SettingsAreSavedUnderTheirKeys) {
    LaunchPastFirstRun(*this);
    Game().SetGameSetting(GameSetting::FLOWER_SHOW, false);
    Game().SetGameSetting(GameSetting::LIVE_MODE, true);
    Restart();
    EXPECT_FALSE(Game().FlowerShowAtHome());
    EXPECT_TRUE(Game().LiveModeOpen());

    const std::string text = SaveFile("game_manager").ToString();
    // Compares the exact end of the file, so renaming, reordering or adding a key there fails the
    // test. What stands before these keys is left open.
    EXPECT_TRUE(
        text.ends_with(R"("showIncorrectNumbers":true,"removeNumbersFromNotes":true,"hideAllPlacedNumbers":true,)"
                       R"("liveModeOpen":true,"flowerShowAtHome":false,"enableSmartReminder":true,)"
                       R"("NumLevelsTillAdd":0,"bestScore":0,"MaxMistakes":3})"))
        << text;
}

TEST_F(GameTest, AnOddSaveFileStillGivesAGameThatCanBeWon) {
    Begin("4x4");
    Json puzzle = Puzzle().Save().Set("groupId", "retired");
    Quit();
    // Written after Quit, for the next launch to read. It mixes a negative limit, an entry that is
    // no object, an unknown group, the largest 32-bit int and a number far beyond any int. The
    // flower setting is left out, and must come back as true.
    WriteSaveFile("game_manager", R"({"activePuzzle":)" + puzzle.ToString() + R"(,"MaxMistakes":-7,"savedPuzzleGroups":[
        5, {"id":"nope"}, {"id":"4x4","data":{"puzzles_completed":2147483647,"PuzzlesStarted":1e30}}]})");
    Launch();
    ClearPopups(*this);
    EXPECT_EQ(Game().MaxMistakes(), 3);
    EXPECT_TRUE(Game().FlowerShowAtHome());

    Tap("continue");
    WaitUntilPlaying(*this);
    Win();
    // The group that the save names is gone, so its name has no text.
    EXPECT_TRUE(log.TakeError("\"RETIRED\""));
    // There is no group to draw another puzzle from, so the player ends up on the main screen.
    Tap("complete_new_game");
    EXPECT_EQ(ScreenId(), "main");

    ClearPopups(*this);
    StartGame(*this, "4x4");
    Win();
    // One more win on top of 2147483647 must not wrap round to a negative count.
    EXPECT_GT(Group("4x4").PuzzlesCompleted(), 0);
    EXPECT_GT(Group("4x4").PuzzlesStarted(), 0);
}

}  // namespace
