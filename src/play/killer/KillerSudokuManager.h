#pragma once

#include <memory>
#include <optional>

#include "framework/save/SaveableManager.h"
#include "puzzle/CageLayoutSet.h"
#include "puzzle/PuzzleGroupData.h"

/// Owns the cage layouts, and the Killer mode's puzzles, statistics and current game.
class KillerSudokuManager final : public Pellorin::SaveableManager<KillerSudokuManager> {
public:
    using CageLayout = Pellorin::Sudoku::CageLayout;
    using PuzzleData = Pellorin::Sudoku::PuzzleData;

    KillerSudokuManager();

    /// Takes up the current puzzle, or a new one when that is over.
    void PlayKiller();
    Pellorin::Sudoku::PuzzleGroupData& PuzzleGroupData() { return puzzleGroupData; }

    const CageLayout& GetKillerArea(int index) { return Layouts().GetKillerArea(index); }
    static bool CheckHasDoubleNumInArea(const CageLayout& killerss, const PuzzleData& checkPuzzle);
    /// The same for a puzzle every time.
    const CageLayout& CagesFor(const PuzzleData& puzzle) { return Layouts().ChooseFor(puzzle); }

    std::string SaveId() const override { return "KillerSudokuManager"; }
    Json Save() override;

private:
    void OnInitialize() override { InitSave(); }
    void LoadSaveData(bool exists, const Json& saveData) override;
    /// Read on first use.
    const Pellorin::Sudoku::CageLayoutSet& Layouts();

    Pellorin::Sudoku::PuzzleGroupData puzzleGroupData;
    std::optional<Pellorin::Sudoku::CageLayoutSet> killerSudokuAreas;
    std::shared_ptr<PuzzleData> curPuzzle;
};
