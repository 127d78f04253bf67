/*
 * Gives a task its description and its saved form. The condition's name is the key to its text, so
 * `ConditionNames`, the enum and the text tables have to agree. `Save` and `LoadSave` share their
 * keys in the same way.
 */
#include "progression/tasks/DailyTaskData.h"

#include "engine/Engine.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "platform/Config.h"
#include "platform/Json.h"

namespace {

/// For each language, a format for each condition that the catalogue may use.
struct TaskTexts {
    Config byLanguage = Config::Load("daily_task_texts");
};

Config TextsOfCurrentLanguage() {
    const Config& byLanguage = RunWide<TaskTexts>().byLanguage;
    std::string_view language = LocalizationManager::GetInstance().Language();
    // Without a table of its own, Traditional Chinese reads the Simplified one rather than English.
    if (language == LocalizationManager::chineseTra && !byLanguage.Has(language))
        language = LocalizationManager::chinese;
    // A language without a table falls back to English.
    return byLanguage[byLanguage.Has(language) ? language : LocalizationManager::english];
}

}  // namespace

// The position is the enum's number, so a new name goes exactly where its enumerator stands. The
// names are also text keys and parts of analytics events, so renaming one changes both.
std::vector<std::string_view> DailyTaskData::ConditionNames() {
    return {"DailyChallenge",
            "NormalSudoku",
            "CompleteSudokuWithMistake",
            "EnterNumberNum",
            "EnterSpecificNumberNum1",
            "EnterSpecificNumberNum2",
            "EnterSpecificNumberNum3",
            "EnterSpecificNumberNum4",
            "EnterSpecificNumberNum5",
            "EnterSpecificNumberNum6",
            "EnterSpecificNumberNum7",
            "EnterSpecificNumberNum8",
            "EnterSpecificNumberNum9",
            "CompletedRowNum",
            "CompletedColNum",
            "CompletedBox",
            "CompletedRowIn1Min",
            "CompletedColIn1Min",
            "CompletedBoxIn1Min",
            "UseAutoNotes",
            "UseHints",
            "WatchAds",
            "TakeCareFlower"};
}

std::string DailyTaskData::ConditionName() const {
    const auto names = ConditionNames();
    const int index = static_cast<int>(conditionType);
    // `LoadSave` casts any number to the enum, so the index may lie outside the list: 3 gives
    // "EnterNumberNum", while 23 gives "23".
    return index >= 0 && index < std::ssize(names) ? std::string(names[index]) : std::to_string(index);
}

void DailyTaskData::CopyFrom(const DailyTaskData& taskData) {
    *this = taskData;
    // The assignment has also copied the source's progress and reward flag, so both are reset
    // after it.
    curProgress = 0;
    GotReward = false;
}

std::string DailyTaskData::GetTaskDesc() const {
    const Config texts = TextsOfCurrentLanguage();
    // A condition without a text in the chosen table shows the "unknown" one.
    if (!texts.Has(ConditionName())) return texts["unknown"].String();
    // A goal of 5 with a progress of 2 passes 5, 2, 5.
    return FillPlaceholders(texts[ConditionName()].String(), conditionNum, curProgress, conditionNum);
}

Json DailyTaskData::Save() const {
    return Json::Object({{"taskId", taskId},
                         {"conditionType", conditionType},
                         {"conditionNum", conditionNum},
                         {"curProgress", curProgress},
                         {"GotReward", GotReward}});
}

void DailyTaskData::LoadSave(const Json& saveData) {
    taskId = saveData["taskId"].AsInt();
    // Stored as a number, so reordering the enum would change the meaning of existing saves.
    conditionType = static_cast<ConditionType>(saveData["conditionType"].AsInt());
    conditionNum = saveData["conditionNum"].AsInt();
    // A negative progress is read as 0. `rewardData` is left untouched, so whoever loads a task
    // has to supply it.
    curProgress = std::max(saveData["curProgress"].AsInt(), 0);
    GotReward = saveData["GotReward"].AsBool();
}
