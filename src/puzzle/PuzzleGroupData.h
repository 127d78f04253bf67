#pragma once

#include <memory>
#include <set>
#include <string>

#include "puzzle/PuzzleLibrary.h"

class Json;

namespace Pellorin::Sudoku {

class PuzzleData;

// The puzzles of one kind and difficulty, which of them have been played, and the player's statistics for them.
class PuzzleGroupData {
public:
    static constexpr char GROUP_TYPE_4X4[] = "4x4";
    static constexpr char GROUP_TYPE_6X6[] = "6x6";
    static constexpr char GROUP_TYPE_EASY[] = "easy";
    static constexpr char GROUP_TYPE_MEDIUM[] = "medium";
    static constexpr char GROUP_TYPE_HARD[] = "hard";
    static constexpr char GROUP_TYPE_EXPERT[] = "expert";
    static constexpr char GROUP_TYPE_16X16[] = "16x16";
    static constexpr char GROUP_TYPE_KILLER[] = "KillerSudoku";

    // For example: PuzzleGroupData(GROUP_TYPE_EASY, "Easy", PuzzleLibrary::Named("daily_easy")).
    PuzzleGroupData(std::string groupId, std::string displayName, PuzzleLibrary puzzleFiles = PuzzleLibrary());

    // A random puzzle that has not been played under the current digit shift. Nothing when the group has none at all.
    std::shared_ptr<PuzzleData> GetPuzzle();

    Json Save() const;
    // An absent node only forgets which puzzles were played.
    void Load(const Json& groupSaveData);

    int PuzzlesStarted() const { return puzzlesStarted; }
    void SetPuzzlesStarted(int value) { puzzlesStarted = value; }
    int PuzzlesCompleted() const { return puzzlesCompleted; }
    void SetPuzzlesCompleted(int value) { puzzlesCompleted = value; }
    // The fastest win in seconds; 0 until there is one.
    float MinTime() const { return minTime; }
    void SetMinTime(float value) { minTime = value; }
    // The times of the wins added up, in seconds.
    float TotalTime() const { return totalTime; }
    void SetTotalTime(float value) { totalTime = value; }
    int WinsWithNoMistakes() const { return winsWithNoMistakes; }
    void SetWinsWithNoMistakes(int value) { winsWithNoMistakes = value; }
    int CurrentWinStreak() const { return currentWinStreak; }
    void SetCurrentWinStreak(int value) { currentWinStreak = value; }
    int BestWinStreak() const { return bestWinStreak; }
    void SetBestWinStreak(int value) { bestWinStreak = value; }
    int BestScore() const { return bestScore; }
    void SetBestScore(int value) { bestScore = value; }
    int TotalScore() const { return totalScore; }
    void SetTotalScore(int value) { totalScore = value; }

    // These three are 0 while there is nothing to divide by.
    float WonRate() const;
    float AverageTime() const;
    int AverageScore() const;

    std::string groupId;
    std::string displayName;
    PuzzleLibrary puzzleFiles;
    std::set<int> playedPuzzles;  // indices into the files
    int shiftAmount = 0;          // rises each time the files are used up

private:
    int DrawFileIndex(int fileCount);

    int puzzlesStarted = 0;
    int puzzlesCompleted = 0;
    float minTime = 0;
    float totalTime = 0;
    int winsWithNoMistakes = 0;
    int currentWinStreak = 0;
    int bestWinStreak = 0;
    int bestScore = 0;
    int totalScore = 0;
};

}  // namespace Pellorin::Sudoku
