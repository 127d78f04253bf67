/*
 * Draws puzzles from groups built on small in-memory libraries, or on a library that does not
 * exist, and checks what the draw, the log and the saved record show. FileWithSeed makes valid 4x4
 * files that differ only in their seed, so a drawn puzzle's seed tells which file it came from.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/Json.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleGroupData.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin::Sudoku;
using PuzzleGroupTest = EngineTest;

// The fields are seed, box rows, box columns, then sixteen digits counted from 0, where "t" marks
// a given.
std::string FileWithSeed(int seed) {
    return std::to_string(seed) + ",2,2,t0,1,2,3,2,3,0,1,1,0,3,2,3,2,1,0";
}

TEST_F(PuzzleGroupTest, RepeatsAFileOnlyUnderANewShift) {
    PuzzleGroupData group("4x4", "4x4", PuzzleLibrary({FileWithSeed(0), FileWithSeed(1), FileWithSeed(2)}));
    std::set<std::pair<int, int>> seen;
    // Three seeds need at least 20 different shifts to give 60 different pairs. The bound of 30
    // below stands for two puzzles a shift.
    for (int draw = 0; draw < 60; ++draw) {
        const auto puzzle = group.GetPuzzle();
        EXPECT_EQ(puzzle->groupId, "4x4");
        EXPECT_TRUE(seen.emplace(puzzle->seed, puzzle->shiftAmount).second);
    }
    EXPECT_LT(group.shiftAmount, 30) << "a round should last two or three puzzles";
}

TEST_F(PuzzleGroupTest, AMalformedFileCostsOnlyItself) {
    PuzzleGroupData group("4x4", "4x4", PuzzleLibrary({FileWithSeed(5), "broken"}));
    // With entry 0 marked as played, "broken" is the only unplayed entry, so the draw has to get
    // past it to return seed 5.
    group.playedPuzzles = {0};
    EXPECT_EQ(group.GetPuzzle()->seed, 5);
    EXPECT_TRUE(log.TakeError("broken"));
}

TEST_F(PuzzleGroupTest, ReadsItsLibraryOnceAndOnlyWhenAsked) {
    PuzzleGroupData group("easy", "Easy", PuzzleLibrary::Named("absent"));
    // Saving and loading must both work without touching the library.
    group.Load(group.Save());
    EXPECT_EQ(log.Count("absent.txt"), 0);
    EXPECT_FALSE(group.GetPuzzle());
    // The second draw must not try the missing file again, so the count stays at 1.
    EXPECT_FALSE(group.GetPuzzle());
    EXPECT_EQ(log.Count("absent.txt"), 1);
    EXPECT_TRUE(log.TakeError("absent.txt"));
}

TEST_F(PuzzleGroupTest, KeepsItsStatistics) {
    const std::string record =
        R"({"played":[2,5],"shift_amount":1,"puzzles_completed":3,"min_time":20.5,"total_time":90,"PuzzlesStarted":4,)"
        R"("WinsWithNoMistakes":5,"CurrentWinStreak":6,"BestWinStreak":7,"BestScore":8,"TotalScore":20})";
    PuzzleGroupData group("Daily", "Daily");
    EXPECT_EQ(std::tuple(group.WonRate(), group.AverageTime(), group.AverageScore()), std::tuple(0, 0, 0));

    group.Load(Json::Parse(record).value());
    EXPECT_EQ(group.Save().ToString(), record);

    // An empty record clears the played list but leaves the statistics: 3 of 4 won is 0.75, 90 / 3
    // is 30, and 20 / 3 is cut to 6.
    group.Load(Json());
    EXPECT_THAT(group.playedPuzzles, testing::IsEmpty());
    EXPECT_EQ(std::tuple(group.WonRate(), group.AverageTime(), group.AverageScore()), std::tuple(0.75f, 30, 6));
}

}  // namespace
