/*
 * Hands out one group's puzzles in random order and keeps the player's statistics for the group.
 * GetPuzzle draws an index, marks it as played and parses that file under the current digit shift.
 * Once the draws find nothing fresh, the shift goes up and the played set starts over. Save and
 * Load carry the set, the shift and the counters through JSON, so a group resumes where it
 * stopped.
 */
#include "puzzle/PuzzleGroupData.h"

#include "platform/Json.h"
#include "platform/Platform.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

PuzzleGroupData::PuzzleGroupData(std::string groupId, std::string displayName, PuzzleLibrary puzzleFiles)
    : groupId(std::move(groupId)), displayName(std::move(displayName)), puzzleFiles(std::move(puzzleFiles)) {}

std::shared_ptr<PuzzleData> PuzzleGroupData::GetPuzzle() {
    const auto& files = puzzleFiles.Files();
    const int fileCount = static_cast<int>(files.size());
    if (fileCount == 0) return nullptr;

    // A malformed file gives way to the one after it.
    const int drawn = DrawFileIndex(fileCount);
    for (int step = 0; step < fileCount; ++step) {
        // With 5 files and a draw of 3 the order is 3, 4, 0, 1, 2. Files after the drawn one are
        // taken even if they have been played.
        const int index = (drawn + step) % fileCount;
        playedPuzzles.insert(index);
        if (auto puzzle = PuzzleData::FromFile(files[index], shiftAmount, groupId)) return puzzle;
    }
    return nullptr;
}

// Each draw leaves out one more of the first files, so a group may count as used up with a few of them unplayed.
int PuzzleGroupData::DrawFileIndex(int fileCount) {
    for (int first = 0; first < fileCount; ++first) {
        // With 3 files the draws come from 0 to 2, then 1 to 2, then 2 alone, so the last file is
        // sure to be found if it is unplayed.
        const int index = Machine().random.Range(first, fileCount);
        if (!playedPuzzles.contains(index)) return index;
    }
    // GetPuzzle reads shiftAmount after the draw, so the puzzle drawn here already gets the new
    // shift.
    ++shiftAmount;
    playedPuzzles.clear();
    return Machine().random.Range(0, fileCount);
}

float PuzzleGroupData::WonRate() const {
    return puzzlesStarted > 0 ? static_cast<float>(puzzlesCompleted) / static_cast<float>(puzzlesStarted) : 0;
}

float PuzzleGroupData::AverageTime() const {
    return puzzlesCompleted > 0 ? totalTime / static_cast<float>(puzzlesCompleted) : 0;
}

int PuzzleGroupData::AverageScore() const {
    return puzzlesCompleted > 0 ? totalScore / puzzlesCompleted : 0;
}

Json PuzzleGroupData::Save() const {
    return Json::Object({
        {"played", std::vector<int>(playedPuzzles.begin(), playedPuzzles.end())},
        {"shift_amount", shiftAmount},
        {"puzzles_completed", puzzlesCompleted},
        {"min_time", minTime},
        {"total_time", totalTime},
        {"PuzzlesStarted", puzzlesStarted},
        {"WinsWithNoMistakes", winsWithNoMistakes},
        {"CurrentWinStreak", currentWinStreak},
        {"BestWinStreak", bestWinStreak},
        {"BestScore", bestScore},
        {"TotalScore", totalScore},
    });
}

void PuzzleGroupData::Load(const Json& groupSaveData) {
    playedPuzzles.clear();
    if (!groupSaveData.Exists()) return;

    // These are positions in the file list, so inserting or reordering lines in the asset changes
    // which puzzles count as played.
    for (const Json& index : groupSaveData["played"].Items()) playedPuzzles.insert(index.AsInt());
    shiftAmount = groupSaveData["shift_amount"].AsInt();
    puzzlesCompleted = groupSaveData["puzzles_completed"].AsInt();
    minTime = groupSaveData["min_time"].AsFloat();
    totalTime = groupSaveData["total_time"].AsFloat();
    puzzlesStarted = groupSaveData["PuzzlesStarted"].AsInt();
    winsWithNoMistakes = groupSaveData["WinsWithNoMistakes"].AsInt();
    currentWinStreak = groupSaveData["CurrentWinStreak"].AsInt();
    bestWinStreak = groupSaveData["BestWinStreak"].AsInt();
    bestScore = groupSaveData["BestScore"].AsInt();
    totalScore = groupSaveData["TotalScore"].AsInt();
}

}  // namespace Pellorin::Sudoku
