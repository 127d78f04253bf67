#pragma once

namespace Pellorin::Sudoku {

/// What a step of an achievement counts. The numbers are in the definitions and in save files.
enum class AchievementType {
    TypeNum,
    SolvedRow,
    SolvedCol,
    SolvedBox,
    SolvedSudoku,
    SolvedSudokuEasy,
    SolvedSudokuMedium,
    SolvedSudokuHard,
    SolvedSudokuExpert,
    SolvedSudokuDaily,
    UseNoteInSudokuPerTimes,
    UseHintTimes,
    LoginDaily,
    UseAutoNotes,
    LevelUp,
    CompleteEasy1Min,
    CompleteMedium3Min,
    CompleteHard5Min,
    CompleteExpert10Min,
    CompleteWithoutMistake,
    MakeMistake3Times,
    NoUseNotes,
    GetDailyTrophy,
    ReviveTimes
};

inline constexpr int ACHIEVEMENT_TYPE_COUNT = static_cast<int>(AchievementType::ReviveTimes) + 1;

}  // namespace Pellorin::Sudoku
