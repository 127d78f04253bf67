#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/SaveableManager.h"
#include "progression/level/AbilityData.h"

namespace Pellorin::Sudoku {

class PuzzleData;

/// The player's level, experience and abilities. A win may raise `curLevel`; the level-up popup then commits that.
class LevelManager final : public SaveableManager<LevelManager> {
public:
    /// Records a won normal or daily game. It gains one level at most.
    void CompleteRecord(const PuzzleData& puzzleData);
    /// A level was gained and is not committed yet.
    bool IsNewLevel() const { return preLevel < curLevel; }
    /// Commits the gained level: the bar empties, and the chart takes in the points gained.
    void LevelUp();
    /// The experience of a full bar.
    float LevelExpMax() const;
    /// The scale of the ability chart.
    int GetMaxExp() const;
    /// Whether some ability has gained points since the last level-up.
    bool HasChange() const;

    /// "Lv.7".
    static std::string LevelText(int level);
    /// "12.5/40".
    std::string ExpText() const;

    static float GetLevelExp(std::string_view diffc, int useTime, int mistakeNum);
    static float UseTimeExp(std::string_view diff, float useTime);
    int CurlLevel() const { return curLevel; }
    int PreLevel() const { return preLevel; }
    float CurLevelExp() const { return curLevelExp; }
    float PreLevelExp() const { return preLevelExp; }
    void StartRecord() {}
    void Share() {}

    std::string SaveId() const override { return "LevelManager"; }
    Json Save() override;

    AbilityData MemoryData{AbilityData::AbilityType::Memory};
    AbilityData LogicalData{AbilityData::AbilityType::Logical};
    AbilityData ResponsivenessData{AbilityData::AbilityType::Responsiveness};
    AbilityData ObservationData{AbilityData::AbilityType::Observation};
    AbilityData ConcentrationData{AbilityData::AbilityType::Concentration};
    /// The five, by `AbilityType`.
    const std::array<AbilityData*, 5> abilities{&MemoryData, &LogicalData, &ResponsivenessData, &ObservationData,
                                                &ConcentrationData};

    /// Entry k completes level k. The top level, which equals the number of entries, has none.
    std::vector<int> levelExps;
    int curLevel = 1;
    /// The level and the experience before the last win.
    int preLevel = 1;
    float curLevelExp = 0;
    float preLevelExp = 0;

private:
    void OnInitialize() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    int TopLevel() const { return static_cast<int>(levelExps.size()); }
    void RecordAbilities(const PuzzleData& puzzleData);
};

}  // namespace Pellorin::Sudoku
