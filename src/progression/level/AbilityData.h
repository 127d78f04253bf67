#pragma once

#include <vector>

class Json;

namespace Pellorin::Sudoku {

/// One of the player's five abilities. Its points gather with every win, and show on the chart from the next level-up.
class AbilityData {
public:
    enum class AbilityType { Memory, Logical, Responsiveness, Observation, Concentration };

    /// Below the last step of every scale, so that the chart never leaves its frame.
    static constexpr int MAX_POINTS = 999'999;

    explicit AbilityData(AbilityType abilityType) : abilityType(abilityType) {}

    void AddPoints(int points);
    /// The points gained since the last level-up.
    int ChangeNum() const { return curLevelExp - preLevelExp; }
    void SudokuLevelUp();
    /// The first step of the scale above the points shown; the very first when there is none.
    int GetMaxExp() const;

    Json Save() const;
    void LoadSave(const Json& saveData);

    AbilityType abilityType;
    int curSudokuLevel = 0;
    int curLevel = 0;
    int curLevelExp = 0;
    int preLevel = 0;
    /// The points at the last level-up.
    int preLevelExp = 0;
    /// The points gained between the last two level-ups.
    int preSudokuLevelIncrease = 0;
    /// The steps of the chart's scale, in rising order.
    std::vector<int> perLevelExps;
};

}  // namespace Pellorin::Sudoku
