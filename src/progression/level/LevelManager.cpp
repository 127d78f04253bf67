/*
 * Holds the player's level, experience and abilities, and moves them in two stages. CompleteRecord
 * adds the result of a win and may raise curLevel above preLevel; LevelUp later closes that gap,
 * empties the bar and lets the chart catch up with the points. Between the two, preLevel still
 * names the level whose bar was filled. The scales come from the config and must be read before
 * the save, because loading checks the level against them.
 */
#include "progression/level/LevelManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "framework/Utilities.h"
#include "platform/Config.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/level/WinRules.h"
#include "puzzle/PuzzleData.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {
namespace {

// Ties a key to a member, so that loading, saving and reading the scales go through one table and
// cannot drift apart.
struct SavedAbility {
    const char* key;
    AbilityData LevelManager::*ability;
};

/// In the order of the save file. The keys also name the scales in config/levels.json.
constexpr std::array<SavedAbility, 5> SAVED_ABILITIES{{{"MemoryData", &LevelManager::MemoryData},
                                                       {"ResponsivenessData", &LevelManager::ResponsivenessData},
                                                       {"ObservationData", &LevelManager::ObservationData},
                                                       {"ConcentrationData", &LevelManager::ConcentrationData},
                                                       {"LogicalData", &LevelManager::LogicalData}}};

constexpr float MAX_EXPERIENCE = 999'999;

// The checks matter further on: an empty list would leave no valid level to clamp to, and a step
// of 0 could end up as a divisor for the bar or the chart. Equal neighbours pass.
std::vector<int> ReadRisingSteps(const Config& list) {
    std::vector<int> steps = list.Ints();
    if (steps.empty() || steps.front() <= 0 || !std::ranges::is_sorted(steps)) {
        list.Fail("must hold numbers above 0 in rising order");
    }
    return steps;
}

/// Experience comes in tenths. Rounding to them keeps a sum that shows as 12 from falling just short of 12.
float InTenths(float experience) {
    // For example, 11.96 becomes 119.6, then 120, then 12.
    return std::round(std::clamp(experience, 0.f, MAX_EXPERIENCE) * 10) / 10;
}

std::string ToUpper(std::string text) {
    // The letter is taken as unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace

void LevelManager::OnInitialize() {
    const Config levels = Config::Load("levels");
    levelExps = ReadRisingSteps(levels["levelExps"]);
    for (const auto& [key, ability] : SAVED_ABILITIES) {
        (this->*ability).perLevelExps = ReadRisingSteps(levels["perLevelExps"][key]);
    }
    // Stays last, since LoadSaveData clamps the level to TopLevel(), which is the size of
    // levelExps.
    InitSave();
}

void LevelManager::LoadSaveData(bool /*exists*/, const Json& saveData) {
    // Without a file everything reads as 0, which makes level 1 with nothing gathered.
    curLevel = std::clamp(saveData["curLevel"].AsInt(), 1, TopLevel());
    curLevelExp = InTenths(saveData["curLevelExp"].AsFloat());
    // At most one level can be pending: a curLevel of 5 allows 4 or 5, and a curLevel of 1 allows
    // just 1.
    preLevel = std::clamp(saveData["preLevel"].AsInt(), std::max(curLevel - 1, 1), curLevel);
    preLevelExp = InTenths(saveData["preLevelExp"].AsFloat());
    for (const auto& [key, ability] : SAVED_ABILITIES) (this->*ability).LoadSave(saveData[key]);
}

Json LevelManager::Save() {
    Json record = Json::Object(
        {{"curLevel", curLevel}, {"curLevelExp", curLevelExp}, {"preLevel", preLevel}, {"preLevelExp", preLevelExp}});
    for (const auto& [key, ability] : SAVED_ABILITIES) record.Set(key, (this->*ability).Save());
    return record;
}

void LevelManager::CompleteRecord(const PuzzleData& puzzleData) {
    // Must precede the LevelExpMax() call below, which picks the bar by preLevel.
    preLevel = curLevel;
    preLevelExp = curLevelExp;
    curLevelExp = InTenths(curLevelExp + GetLevelExp(puzzleData.groupId, 0, puzzleData.mistakes));
    RecordAbilities(puzzleData);
    // With a bar of 40, going from 38.5 to 40.5 raises the level. The 40.5 stays until LevelUp
    // sets it to 0, so the surplus does not carry over. At the top level the experience goes on
    // growing up to its cap.
    if (curLevel < TopLevel() && curLevelExp >= LevelExpMax()) ++curLevel;
}

void LevelManager::RecordAbilities(const PuzzleData& puzzleData) {
    for (AbilityData* ability : abilities) {
        const int points = WinRules::AbilityPoints(ability->abilityType, puzzleData, Utilities::SystemTimeInSeconds());
        ability->AddPoints(points);
        if (ability == &MemoryData && points > 0) {
            AnalyticsHelper::Event("COMPLETE_MEMORY_IN_" + ToUpper(puzzleData.groupId));
        }
        if (ability == &ObservationData) Log::Info("CompleteRecord GetObservationExp");
    }
}

// Ends the pending state, as IsNewLevel compares these two levels. It also resets what ChangeNum
// returns, so gains have to be read before this call.
void LevelManager::LevelUp() {
    preLevel = curLevel;
    curLevelExp = 0;
    for (AbilityData* ability : abilities) ability->SudokuLevelUp();
    AchievementManager::Instance()->CompleteLevelUp();
}

float LevelManager::LevelExpMax() const {
    // The clamp serves the top level, which has no entry of its own: with 10 entries, level 10
    // uses entry 9.
    return static_cast<float>(levelExps[std::clamp(preLevel, 0, TopLevel() - 1)]);
}

// One scale for all five, so that their points can be compared on the chart. If the abilities ask
// for 100, 200 and 400, the scale is 400.
int LevelManager::GetMaxExp() const {
    int scale = 0;
    for (const AbilityData* ability : abilities) scale = std::max(scale, ability->GetMaxExp());
    return scale;
}

bool LevelManager::HasChange() const {
    return std::ranges::any_of(abilities, [](const AbilityData* ability) { return ability->ChangeNum() > 0; });
}

std::string LevelManager::LevelText(int level) {
    return fmt::format("Lv.{}", level);
}

std::string LevelManager::ExpText() const {
    return fmt::format("{}/{}", curLevelExp, LevelExpMax());
}

float LevelManager::GetLevelExp(std::string_view diffc, int /*useTime*/, int mistakeNum) {
    return WinRules::Experience(diffc, mistakeNum);
}

// The time has no influence; a group that is not in the table gives 0.
float LevelManager::UseTimeExp(std::string_view diff, float /*useTime*/) {
    constexpr std::pair<std::string_view, float> FACTORS[]{
        {"easy", 1}, {"medium", 1.2f}, {"hard", 1.5f}, {"expert", 1.8f}};
    for (const auto& [groupId, factor] : FACTORS) {
        if (groupId == diff) return factor;
    }
    return 0;
}

}  // namespace Pellorin::Sudoku
