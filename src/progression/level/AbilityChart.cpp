/*
 * Feeds the levels' ability data into the radar chart. Prepare asks the chart for one value
 * object, ShowAbilities then writes five points and titles into it and redraws, and HideAxisLabel
 * removes the chart's own titles. The struct holds bare pointers, which must be set before a call.
 */
#include "progression/level/AbilityChart.h"

#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "progression/level/LevelManager.h"
#include "progression/radar/RadarChartController.h"
#include "progression/radar/RadarChartValueController.h"
#include "progression/radar/RadarChartValueDisplay.h"
#include "progression/radar/RadarChartValueInfo.h"

namespace Pellorin::Sudoku {
namespace {

// Pairs a title's text key with the LevelManager member it shows. The order is that of the chart's
// corners, which differs from the order of AbilityType.
struct ChartAxis {
    std::string_view key;
    AbilityData LevelManager::*ability;
};

/// Clockwise from the top.
constexpr std::array<ChartAxis, 5> AXES{{{"MEMORY", &LevelManager::MemoryData},
                                         {"LOGIC", &LevelManager::LogicalData},
                                         {"RESPONSIVENESS", &LevelManager::ResponsivenessData},
                                         {"ATTENTION", &LevelManager::ConcentrationData},
                                         {"OBSERVATION", &LevelManager::ObservationData}}};

// The grey number already contains the green one: after a level-up that took an ability from 90 to
// 120, it reads 120 +30. Without a gain the green part is left out.
std::string AxisText(std::string_view key, const AbilityData& ability) {
    std::string text = fmt::format("{}\n<color=#6c6c6c>{}</color>", Localize(key), ability.preLevelExp);
    if (const int gain = ability.preSudokuLevelIncrease; gain > 0)
        text += fmt::format(" <color=#00ff00>+{}</color>", gain);
    return text;
}

}  // namespace

void AbilityChart::Prepare() const {
    radarChartController->valueCount = 1;
    radarChartController->UpdateSystem();
}

bool AbilityChart::ShowAbilities() const {
    if (radarChartController->ValueList().empty()) return false;
    const auto& value = *radarChartController->ValueList().front()->GetInChildren<RadarChartValueController>();
    RadarChartValueInfo& points = value.ValueInfo();
    const LevelManager& level = *LevelManager::Instance();
    const float scale = static_cast<float>(level.GetMaxExp());
    for (int axis = 0; axis < points.LabelCount(); ++axis) {
        const AbilityData& ability = level.*AXES.at(axis).ability;
        // Dividing by a float keeps the fraction. With 50 points on a scale of 200, the point lies
        // at 0.25 + 0.2 = 0.45.
        points.data[axis] = ability.preLevelExp / scale + BASE_VALUE;
        points.GetLabel(axis).SetText(AxisText(AXES[axis].key, ability));
    }
    // Runs after the loop, once all points are in place.
    value.Display().SetParameters();
    return true;
}

void AbilityChart::HideAxisLabel() const {
    Log::Info("HideAxisLable =======================");
    for (const auto& label : axisLabels->Children()) label->SetActive(false);
}

}  // namespace Pellorin::Sudoku
