/*
 * Holds the list of achievements, feeds events into it, saves it and builds the board that shows
 * it. An event goes to the current step of each ladder that waits for its type; a step that
 * reaches its goal is dated, flagged as new and announced by a toast. Loading starts from the
 * definitions and lays the saved records over them. The board is built by a routine spread over
 * frames, which hands its rows references into the list.
 */
#include "progression/achievements/AchievementManager.h"

#include <algorithm>
#include <chrono>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "framework/toast/Toast.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementMedalListItem.h"
#include "progression/achievements/AchievementTexts.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {
namespace {

using CompleteData = AchievementData::CompleteData;

constexpr std::string_view LAST_LOGIN_KEY = "CompleteAchievementDailyLogin";
constexpr const char* SAVED_LIST_KEY = "savedAchievementDatas";
constexpr float BOARD_SETTLE_SECONDS = 0.05f;
constexpr float COVER_FADE_SECONDS = 0.15f;
constexpr auto BUILD_SHARE_OF_A_FRAME = std::chrono::milliseconds(3);

/// Every tier of the first emblem, then every tier of the second, and so on.
std::vector<MedalSprite> LoadMedalSprites() {
    const Config medals = Config::Load("medals");
    const std::vector<std::string> tiers = medals["tiers"].Strings();
    std::vector<MedalSprite> sprites;
    for (const std::string& emblem : medals["emblems"].Strings()) {
        // This order fixes the medal indexes: with three tiers, the second tier of the third
        // emblem is 2 * 3 + 1 = 7. A new tier would shift the medals of every emblem after the
        // first.
        for (const std::string& tier : tiers) sprites.push_back({.tier = tier, .emblem = emblem});
    }
    return sprites;
}

std::vector<AchievementData> LoadDefinitions(int medalCount) {
    std::vector<AchievementData> achievements;
    for (const Config& definition : Config::Load("achievements").Items()) {
        // The numbers read in these loops are dropped; the calls are there for their bounds,
        // before `SetUp` takes the raw values and casts the types.
        for (const Config& type : definition["completedConditionsType"].Items())
            type.Int(0, ACHIEVEMENT_TYPE_COUNT - 1);
        for (const Config& medal : definition["achievementMedalIconsIndex"].Items()) medal.Int(0, medalCount - 1);
        achievements.emplace_back().SetUp(definition.Raw());
    }
    return achievements;
}

}  // namespace

void AchievementManager::OnInitialize() {
    // Comes before the save, because `LoadSaveData` needs the number of medals to bound their
    // indexes.
    medalSprites = LoadMedalSprites();
    InitSave();
}

void AchievementManager::LoadSaveData(bool /*exists*/, const Json& saveData) {
    // Replaces the whole list, so pointers and references to earlier achievements end here.
    achievementDatas = LoadDefinitions(static_cast<int>(medalSprites.size()));
    const std::vector<Json>& records = saveData[SAVED_LIST_KEY].Items();
    // Records belong to achievements by position, not by id. New definitions therefore go at the
    // end; one put in between would take over its neighbour's progress.
    for (std::size_t index = 0; index < std::min(records.size(), achievementDatas.size()); ++index) {
        // A record that is no object is skipped but keeps its place, and that achievement starts
        // afresh.
        if (records[index].IsObject()) achievementDatas[index].LoadSave(records[index]);
    }
}

Json AchievementManager::Save() {
    Json records = Json::Array();
    for (const AchievementData& achievement : achievementDatas) records.Add(achievement.Save());
    return Json::Object({{SAVED_LIST_KEY, std::move(records)}});
}

void AchievementManager::CompleteAchievement(AchievementType achieType) {
    for (AchievementData& achievement : achievementDatas) {
        // A finished ladder has no step at `curIndex`, so this must come before the lookup.
        if (!achievement.HasCurrentStep()) continue;
        const CompleteData& step = achievement.completeDatas[achievement.curIndex];
        if (step.conditionType != achieType || step.IsDone()) continue;
        achievement.AddOneProgress(achievement.curIndex);
        // One event closes at most one step of a ladder; if the next goal is reached as well, that
        // step waits for the next event. A level-up step with the goal 2 closes at the first
        // event, as it then shows 1 + 1.
        if (achievement.GetCurProgress() >= step.completeCondition) CompleteStep(achievement);
    }
}

void AchievementManager::CompleteStep(AchievementData& achievement) {
    CompleteData& step = achievement.completeDatas[achievement.curIndex];
    NewAchie = true;
    step.status = CompleteData::DONE;
    step.completeDate = Utilities::SystemTimeInMilliseconds();
    step.newAchi = true;
    // Sent before the index moves on, so the first step is reported as 0, while the toast below
    // calls it 1. The stored name is used here, and the translated one in the toast.
    AnalyticsHelper::Event("COMPLETED_ACHIEVEMENT_EVENT", "COMPLETED",
                           fmt::format("{}_lvl.{}", achievement.achieName, achievement.curIndex));
    ++achievement.curIndex;

    Toast* toast = Toast::Instance();
    // The step is fully recorded by now, so without a toast or a name only the announcement is
    // lost.
    if (!toast || achievement.achieName.empty()) return;
    toast->ShowToast(AchievementTexts::Current().StepCompleted(achievement.GetAchieName(), achievement.curIndex),
                     Toast::ToastType::Achievement);
}

void AchievementManager::CompleteAchievementDailyLogin() {
    Log::Info("CompleteAchievementDailyLogin");
    const Date today = Machine().clock.Today();
    const std::string day = fmt::format("{}-{}-{}", today.year, today.month, today.day);
    // Tests only for the same day, so a different date counts as a login, even an earlier one.
    if (day == Machine().preferences.GetString(LAST_LOGIN_KEY, "1970-1-1")) return Log::Info("Same day");
    Machine().preferences.SetString(LAST_LOGIN_KEY, day);
    CompleteAchievement(AchievementType::LoginDaily);
}

std::string AchievementManager::GetCompleteAchievementNum() const {
    std::ptrdiff_t count = 0;
    for (const AchievementData& achievement : achievementDatas) {
        // Counts single steps, not whole achievements.
        count += std::ranges::count_if(achievement.completeDatas, &CompleteData::IsDone);
    }
    return std::to_string(count);
}

AchievementData* AchievementManager::GetAlmostDoneAchievement() {
    AchievementData* last = nullptr;
    for (AchievementData& achievement : achievementDatas) {
        // Later finds replace earlier ones, so the result is the last ladder under way in list
        // order, not the one nearest its goal. It is null if there is none.
        if (achievement.IsUnderWay()) last = &achievement;
    }
    return last;
}

const MedalSprite& AchievementManager::MedalOf(const AchievementData& achievement, int step) const {
    // The medal indexes come from the definition and are not saved. A step without one makes `at`
    // throw.
    return GetAchievementMedalSprite(achievement.spriteIndexes.at(step));
}

bool AchievementManager::HasNewAchievement() const {
    return std::ranges::any_of(achievementDatas, [](const AchievementData& achievement) {
        return std::ranges::any_of(achievement.completeDatas, &CompleteData::newAchi);
    });
}

void AchievementManager::RefreshNewAchie() {
    // Derived from the flags of the steps, so it stays true while one of them is still new. The
    // event is raised even if nothing changed.
    NewAchie = HasNewAchievement();
    OnNewAchieRefreshed.Raise();
}

void AchievementManager::SetupData() {
    view.achievementNum->SetText("0");
    // Showing the container undoes `ClearBoard`, and the rows of an earlier build go before new
    // ones are added.
    view.scrollViewContainer->SetActive(true).DestroyChildren();
    StartRoutine(RevealBoard());
}

/// Under the cover, as many rows a frame as fit in its share of the frame.
Routine AchievementManager::RevealBoard() {
    auto frameStart = std::chrono::steady_clock::now();
    for (std::size_t index = 0; index < achievementDatas.size(); ++index) {
        // Checked before a row is built, so a slow row can overrun the 3 ms. The clock restarts
        // after the wait, so each further frame builds at least one row.
        if (std::chrono::steady_clock::now() - frameStart > BUILD_SHARE_OF_A_FRAME) {
            co_await NextFrame();
            frameStart = std::chrono::steady_clock::now();
        }
        Instantiate(view.listItemTemplate, *view.scrollViewContainer)
            .Setup(achievementDatas[index], view.medalTemplate);
    }
    // The rows get time to settle before the height is fitted to them, and the fitted board gets
    // the same before the cover goes.
    co_await Seconds(BOARD_SETTLE_SECONDS);
    view.scrollViewContainer->FitHeight();
    co_await Seconds(BOARD_SETTLE_SECONDS);
    // An earlier fade may still be running on the same image, and two would compete for its alpha.
    Tween::KillAll(*view.fadeEffectImg);
    Tween::Fade(*view.fadeEffectImg, 0, COVER_FADE_SECONDS);
    view.achievementNum->SetText(GetCompleteAchievementNum());
}

void AchievementManager::ClearBoard() {
    // A build may still be waiting for its next frame; left alone, it would go on adding rows to
    // the hidden board and then lift the cover.
    StopAllRoutines();
    view.scrollViewContainer->SetActive(false);
}

void AchievementManager::FadeInImg() {
    // Sets the cover opaque at once. A fade still running would take the alpha down again.
    Tween::KillAll(*view.fadeEffectImg);
    view.fadeEffectImg->SetAlpha(1);
}

}  // namespace Pellorin::Sudoku
