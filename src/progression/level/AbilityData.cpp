/*
 * Keeps two readings of an ability's points: the running total and the total at the last level-up,
 * which the chart shows. AddPoints moves the first, and SudokuLevelUp brings the second up to it.
 */
#include "progression/level/AbilityData.h"

#include <algorithm>

#include "platform/Json.h"

namespace Pellorin::Sudoku {
namespace {

int ReadPoints(const Json& saved) {
    return std::clamp(saved.AsInt(), 0, AbilityData::MAX_POINTS);
}

}  // namespace

void AbilityData::AddPoints(int points) {
    curLevelExp = std::min(curLevelExp + points, MAX_POINTS);
}

void AbilityData::SudokuLevelUp() {
    // The gain must be taken before preLevelExp is overwritten, or it would be 0. From 90 shown
    // and 120 gathered, the gain is 30 and then 120 is shown.
    preLevel = curLevel;
    preSudokuLevelIncrease = ChangeNum();
    preLevelExp = curLevelExp;
}

int AbilityData::GetMaxExp() const {
    // Looks for a step strictly above the points: with steps 100, 200 and 400, exactly 100 points
    // give 200. The list must not be empty, as at(0) would throw.
    const auto above = std::ranges::upper_bound(perLevelExps, preLevelExp);
    return above == perLevelExps.end() ? perLevelExps.at(0) : *above;
}

Json AbilityData::Save() const {
    return Json::Object({{"curLevel", curLevel},
                         {"curLevelExp", curLevelExp},
                         {"preLevel", preLevel},
                         {"preLevelExp", preLevelExp},
                         {"preSudokuLevelIncrease", preSudokuLevelIncrease}});
}

void AbilityData::LoadSave(const Json& saveData) {
    curLevel = saveData["curLevel"].AsInt();
    curLevelExp = ReadPoints(saveData["curLevelExp"]);
    preLevel = saveData["preLevel"].AsInt();
    preLevelExp = ReadPoints(saveData["preLevelExp"]);
    preSudokuLevelIncrease = ReadPoints(saveData["preSudokuLevelIncrease"]);
}

}  // namespace Pellorin::Sudoku
