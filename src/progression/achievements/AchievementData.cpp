/*
 * Keeps one ladder of steps: builds it from its definition, merges a saved record into it, counts
 * events and describes its steps. A ladder whose steps share a type counts in `progress`; a mixed
 * one counts in each step. The other methods reach the counters through `CountedEvents`, and
 * `GetCurProgress` adds the first level for level-ups. `SetUp` must come before `LoadSave`, which
 * only overwrites steps that are already there.
 */
#include "progression/achievements/AchievementData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/Utilities.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementTexts.h"

namespace Pellorin::Sudoku {
namespace {

using CompleteData = AchievementData::CompleteData;

constexpr double MILLISECONDS_PER_DAY = 86'400'000;
/// Days from 1970 to the end of the year 9999.
constexpr double LAST_DAY = 2'932'896;
/// The player's level before any level-up.
constexpr int FIRST_LEVEL = 1;

// Adds in 64 bits and caps the result at the largest int, so a counter that is full stays full
// instead of overflowing.
int SaturatingSum(int first, int second) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{first} + second, std::numeric_limits<int>::max()));
}

// Looks for two neighbours of different types. A ladder with no steps or a single one has one
// type.
bool HaveOneType(const std::vector<CompleteData>& steps) {
    return std::ranges::adjacent_find(steps, std::not_equal_to(), &CompleteData::conditionType) == steps.end();
}

std::string WithoutQuotes(std::string text) {
    // For a text of nothing but quotes the search gives npos, which erases everything here; below,
    // npos + 1 wraps to 0 and erases nothing more.
    text.erase(0, text.find_first_not_of('"'));
    text.erase(text.find_last_not_of('"') + 1);
    return text;
}

Json SaveStep(const CompleteData& step) {
    const double date = step.completeDate == 0 ? Utilities::SystemTimeInMilliseconds() : step.completeDate;
    return Json::Object({{"aType", step.conditionType},
                         {"status", step.status},
                         {"progress", step.progress},
                         {"completeCondition", step.completeCondition},
                         {"completedate", date}});
}

}  // namespace

std::string CompleteData::DateText() const {
    // The clamp comes before the cast, as a double beyond the range of int has no defined
    // conversion. Part days are cut off: 86,399,999 ms is still day 0.
    const int days = static_cast<int>(std::clamp(completeDate / MILLISECONDS_PER_DAY, 0.0, LAST_DAY));
    return Machine().locale.ShortDate(Date{}.AddDays(days));
}

void AchievementData::SetUp(const Json& definition) {
    *this = {};
    achieId = definition["taskID"].AsInt();
    achieName = WithoutQuotes(definition["taskName"].AsString());
    const Json& types = definition["completedConditionsType"];
    // The three lists of the definition run in parallel, and the list of types decides how many
    // steps there are.
    for (int step = 0; step < types.Count(); ++step) {
        completeDatas.push_back({.conditionType = static_cast<AchievementType>(types[step].AsInt()),
                                 .completeCondition = definition["completedConditions"][step].AsInt()});
        spriteIndexes.push_back(definition["achievementMedalIconsIndex"][step].AsInt());
    }
    isSameType = HaveOneType(completeDatas);
}

Json AchievementData::Save() const {
    Json steps = Json::Array();
    for (const CompleteData& step : completeDatas) steps.Add(SaveStep(step));
    return Json::Object({{"id", achieId},
                         {"name", achieName},
                         {"curIndex", curIndex},
                         {"progress", progress},
                         {"issametype", isSameType},
                         {"savedCells", std::move(steps)}});
}

void AchievementData::LoadSave(const Json& record) {
    achieId = record["id"].AsInt();
    achieName = record["name"].AsString();

    // The saved steps are read into a list of their own, since their number may differ from that
    // of the defined steps.
    std::vector<CompleteData> savedSteps;
    int doneCount = 0;
    int progressSum = 0;
    for (const Json& saved : record["savedCells"].Items()) {
        const CompleteData& step = savedSteps.emplace_back(ReadStep(saved));
        progressSum = SaturatingSum(progressSum, step.progress);
        if (!step.IsDone()) continue;
        Log::Info("achieId {} tempIndex {}", achieId, doneCount);
        Log::Info(":~achieId {} tempIndex {}", achieId, ++doneCount);
    }
    // Saved steps beyond the definition are dropped, and defined steps beyond the save keep their
    // fresh state.
    std::copy_n(savedSteps.begin(), std::min(savedSteps.size(), completeDatas.size()), completeDatas.begin());

    // Worked out anew from the steps; the saved "issametype" is not read.
    isSameType = HaveOneType(savedSteps);
    // Steps of one type may carry their counts singly: with a saved total of 0 and steps at 3 and
    // 4, the total becomes 7. The larger value wins, so a saved total of 9 stays 9. In a mixed
    // ladder the sum has no meaning and is left out.
    progress = std::max(record["progress"].AsInt(), isSameType ? progressSum : 0);
    // Needs `isSameType` and `progress` as set above, because `GetCurProgress` reads them.
    CloseReachedSteps();
    // Keeps the index between 0 and the number of steps. With five steps of which three were read
    // as done, a saved 1 becomes 3 and a saved 9 becomes 5.
    curIndex = std::min(std::max(record["curIndex"].AsInt(), doneCount), StepCount());
    // A step that is done counts nothing, so a ladder that stood on one would never move again.
    while (HasCurrentStep() && completeDatas[curIndex].IsDone()) ++curIndex;
}

// A step is judged by what it shows: a level-up step saved before it named the level reached counts one level more.
void AchievementData::CloseReachedSteps() {
    for (int step = 0; step < StepCount(); ++step) {
        CompleteData& data = completeDatas[step];
        // A level-up step with the goal 5 and 4 events shows level 5 and is closed here, though
        // `ReadStep` left it open at 4.
        if (data.IsDone() || GetCurProgress(step) < data.completeCondition) continue;
        Log::Info("achieId {} update status {}", achieId, data.status);
        data.status = CompleteData::DONE;
    }
}

CompleteData AchievementData::ReadStep(const Json& saved) const {
    CompleteData step{.conditionType = static_cast<AchievementType>(saved["aType"].AsInt()),
                      .status = saved["status"].AsInt(),
                      .progress = std::max(saved["progress"].AsInt(), 0),
                      .completeCondition = saved["completeCondition"].AsInt(),
                      .completeDate = saved["completedate"].AsDouble()};
    // Compares the step's own counter, without the first level, since the ladder is not restored
    // yet at this point.
    if (!step.IsDone() && step.progress >= step.completeCondition) {
        Log::Info("achieId {} update status {}", achieId, step.status);
        step.status = CompleteData::DONE;
        Log::Info(":~achieId {} update status {}", achieId, step.status);
    }
    return step;
}

void AchievementData::AddOneProgress(int index) {
    // In a ladder of one type the index plays no part. The counter is not reset between steps:
    // with goals of 5 and 10, the second step starts at 5 and needs five more events.
    int& counter = isSameType ? progress : completeDatas.at(index).progress;
    counter = SaturatingSum(counter, 1);
}

int AchievementData::GetCurProgress(int index) const {
    // Past the last step a ladder of one type still gives its total, but a mixed one has no
    // counter there and `at` throws.
    const int step = Resolve(index);
    const bool countsLevels = step < StepCount() && completeDatas[step].conditionType == AchievementType::LevelUp;
    // The texts of level-ups name the level to reach, and play begins at the first level before any is counted.
    return countsLevels ? SaturatingSum(CountedEvents(step), FIRST_LEVEL) : CountedEvents(step);
}

int AchievementData::CountedEvents(int index) const {
    return isSameType ? progress : completeDatas.at(index).progress;
}

float AchievementData::CurrentShare() const {
    const int goal = HasCurrentStep() ? completeDatas[curIndex].completeCondition : 0;
    // Not capped at 1. A level-up step with the goal 5 and 2 events gives 3 / 5 = 0.6. The test of
    // the goal also keeps a zero out of the division.
    return goal > 0 ? static_cast<float>(GetCurProgress()) / static_cast<float>(goal) : 1;
}

bool AchievementData::IsUnderWay() const {
    // Asks for counted events, not shown progress, because a level-up step shows level 1 before
    // anything has happened. The first test must come first, as there may be no step to look up.
    return HasCurrentStep() && CountedEvents(curIndex) > 0 && CurrentShare() < 1;
}

bool AchievementData::IsCompleted() const {
    // A ladder without steps counts as completed. The second test covers an index that stands
    // behind steps already done.
    return !HasCurrentStep() || std::ranges::all_of(completeDatas, &CompleteData::IsDone);
}

// Can move `curIndex`, so it is more than a query: with a total of 7 and goals of 5, 10 and 20,
// the index goes from 0 to 1. The steps it passes are not marked done.
bool AchievementData::IsAboveZero() {
    if (curIndex > 0) return true;
    for (int step = 0; step < StepCount(); ++step) {
        if (GetCurProgress(step) >= completeDatas[step].completeCondition) ++curIndex;
    }
    return curIndex > 0;
}

std::string AchievementData::GetAchieName() const {
    return AchievementTexts::Current().Name(achieName);
}

std::string AchievementData::CurDesc(int index) const {
    return Describe(Resolve(index), false);
}

std::string AchievementData::GetCompleteDesc(int index) const {
    return Describe(Resolve(index), true);
}

std::string AchievementData::Describe(int index, bool asReached) const {
    const AchievementTexts& texts = AchievementTexts::Current();
    // Must come before the lookups below, which need a step that exists.
    if (index >= StepCount()) return texts.AllDone();
    const CompleteData& step = completeDatas.at(index);
    const int goal = step.completeCondition;
    // A running total goes on past a step's goal: at a total of 12, a step with the goal 5 is
    // described with 5 when asked for as reached, and with 12 otherwise.
    return texts.Description(step.conditionType, asReached ? goal : GetCurProgress(index), goal);
}

}  // namespace Pellorin::Sudoku
