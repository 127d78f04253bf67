/*
 * Runs the Killer mode around one current puzzle, which is resumed until it is over and then
 * replaced from the puzzle group. Saving writes the group and the current puzzle, and loading
 * restores both. The cage layouts are not part of the save.
 */
#include "play/killer/KillerSudokuManager.h"

#include "platform/Json.h"
#include "play/GameManager.h"
#include "puzzle/PuzzleData.h"

using Pellorin::Sudoku::CageLayoutSet;
using Pellorin::Sudoku::GameManager;
using Pellorin::Sudoku::PuzzleLibrary;
using Group = Pellorin::Sudoku::PuzzleGroupData;

namespace {

Group UnplayedGroup() {
    return {Group::GROUP_TYPE_KILLER, Group::GROUP_TYPE_KILLER, PuzzleLibrary::Named("killer")};
}

}  // namespace

KillerSudokuManager::KillerSudokuManager() : puzzleGroupData(UnplayedGroup()) {}

void KillerSudokuManager::PlayKiller() {
    // An unfinished puzzle is kept. If the group has none to give, the result is null and no game
    // starts.
    if (!curPuzzle || curPuzzle->isOver) curPuzzle = puzzleGroupData.GetPuzzle();
    if (curPuzzle) GameManager::Instance()->PlayKillerSudoku(curPuzzle);
}

bool KillerSudokuManager::CheckHasDoubleNumInArea(const CageLayout& killerss, const PuzzleData& checkPuzzle) {
    return CageLayoutSet::CheckHasDoubleNumInArea(killerss, checkPuzzle);
}

const CageLayoutSet& KillerSudokuManager::Layouts() {
    if (!killerSudokuAreas) killerSudokuAreas = CageLayoutSet::Load();
    return *killerSudokuAreas;
}

Json KillerSudokuManager::Save() {
    Json saveData = Json::Object({{"puzzleGroupData", puzzleGroupData.Save()}});
    // With no puzzle, a marker is written in its place, and loading reads it as null.
    return curPuzzle ? saveData.Set("curPuzzle", curPuzzle->Save()) : saveData.Set("curPuzzleNull", 1);
}

void KillerSudokuManager::LoadSaveData(bool, const Json& saveData) {
    // Starts afresh, so that nothing of the earlier group survives the load.
    puzzleGroupData = UnplayedGroup();
    puzzleGroupData.Load(saveData["puzzleGroupData"]);
    const bool hasPuzzle = saveData.Has("curPuzzle") && !saveData.Has("curPuzzleNull");
    curPuzzle = hasPuzzle ? PuzzleData::FromSave(saveData["curPuzzle"]) : nullptr;
}
