// The half of DailyManager that draws, keeps and saves the days.
#include "play/daily/DailyManager.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "framework/workers/Disposal.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "play/GameManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "puzzle/PuzzleData.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

namespace {

constexpr char DAILY_GROUP[] = "Daily";
// Both keys are part of the saved format. Days or statistics stored under another spelling would
// not be found again.
constexpr char DAYS_KEY[] = "allDayPuzzleDatas";
constexpr char GROUP_KEY[] = "dailygroupdata";
constexpr float LOAD_DELAY = 0.5f;

struct Chance {
    int lastDraw;
    const char* groupId;
};

// Searched from the top, so the limits must rise. Draws 0 to 1000 are easy, 1001 to 4999 medium
// and 5000 to 8999 hard; what lies above falls through to expert.
constexpr Chance CHANCES[] = {{1000, PuzzleGroupData::GROUP_TYPE_EASY},
                              {4999, PuzzleGroupData::GROUP_TYPE_MEDIUM},
                              {8999, PuzzleGroupData::GROUP_TYPE_HARD}};
constexpr float MAX_DRAW = 10000;
/// Each a few microseconds.
constexpr std::size_t DAYS_FREED_AT_ONCE = 20;

}  // namespace

DailyManager::DailyManager(View view, std::vector<PuzzleGroupData> puzzleGroups)
    : view(std::move(view)), puzzleGroups(std::move(puzzleGroups)), groupData(DAILY_GROUP, DAILY_GROUP) {}

// Hands the days over instead of freeing them here. The shared pointer keeps them alive inside the
// job, which frees up to 20 per call and returns false once nothing was left to free.
DailyManager::~DailyManager() {
    if (!allDayPuzzleDatas) return;
    Disposal::FreeGradually([days = std::make_shared<DayPuzzles>(std::move(*allDayPuzzleDatas))] {
        return days->FreeSome(DAYS_FREED_AT_ONCE) > 0;
    });
}

void DailyManager::OnCreate() {
    SaveableManager::OnCreate();
    // Created here so that it is there when the destructor needs it.
    Disposal::CreateInstance();
    view.preDayButton->onClick.Subscribe(*this, &DailyManager::preDayCall);
    view.nextDayButton->onClick.Subscribe(*this, &DailyManager::nextDayCall);
    DailyTaskManager::Instance()->OnDailyChallengeWanted.Subscribe(*this, &DailyManager::ShowDailyChallenge);
}

// Until the delayed load is done `allDayPuzzleDatas` is empty, and the methods that read it answer
// as if no day had been played.
void DailyManager::OnFirstFrame() {
    Invoke(LOAD_DELAY, [this] { LoadFile(); });
}

/// The days are rebuilt on a worker's thread with the parsing, and only handed over here.
void DailyManager::LoadFile() {
    // The common end of both ways of loading. The days are put in place first, so that the
    // calendar and the listeners of `InitCompletedAction` find them.
    const auto loaded = [this](bool exists, const Json& saveData) {
        LoadSaveData(exists, saveData);
        if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);
        // A calendar that was opened in the meantime shows an empty month.
        if (currentDayNum) SetupMonthDayNum();
        InitCompletedAction.Raise();
    };
    SaveManager* saves = SaveManager::Instance();
    // Without a save manager the game starts at once with no saved days.
    if (!saves) return loaded(false, Json());
    // Carries the days from the worker's step to the final one. It stays empty if the first step
    // does not run, and `LoadSaveData` then reads the JSON itself.
    auto days = std::make_shared<std::optional<DayPuzzles>>();
    saves->LoadOnWorker(
        SaveId(),
        [days](Json& saveData) {
            *days = DayPuzzles::FromSave(saveData[DAYS_KEY]);
            // The days now exist as `DayPuzzles`, so their JSON is dropped here, still on the
            // worker.
            saveData.Set(DAYS_KEY, Json());
        },
        [this, days, loaded](bool exists, const Json& saveData) {
            // Has to be set before `loaded`, which calls `LoadSaveData`, where it is used up.
            preparedDays = std::exchange(*days, std::nullopt);
            loaded(exists, saveData);
        });
}

const char* DailyManager::GroupIdOfDraw(int draw) {
    for (const Chance& chance : CHANCES) {
        if (draw <= chance.lastDraw) return chance.groupId;
    }
    return PuzzleGroupData::GROUP_TYPE_EXPERT;
}

std::shared_ptr<PuzzleData> DailyManager::DrawPuzzle() {
    // The cast cuts off the fraction, so a draw of 1000.7 counts as 1000 and is still easy.
    const std::string groupId = GroupIdOfDraw(static_cast<int>(Machine().random.Range(0.f, MAX_DRAW)));
    const auto group = std::ranges::find(puzzleGroups, groupId, &PuzzleGroupData::groupId);
    // Null when no group has the drawn id; `PlayDaily` then starts nothing.
    return group == puzzleGroups.end() ? nullptr : group->GetPuzzle();
}

// Starts or resumes the selected day. It does nothing before the days are loaded, before a month
// is shown, or when the day is already finished.
void DailyManager::PlayDaily() {
    if (!allDayPuzzleDatas || !currentDayNum) return;
    const Date day = SelectedDate();
    if (IsFinished(day)) return;

    // Must be asked before `Add`, after which the day would no longer look new.
    const bool isNew = !PuzzleOf(day);
    if (isNew) {
        auto drawn = DrawPuzzle();
        if (!drawn) return;
        allDayPuzzleDatas->Add(day, std::move(drawn));
        AnalyticsHelper::Event("DAILY_NEW_GAME");
    }
    GameManager::Instance()->PlayDailyGame(allDayPuzzleDatas->Lend(day), isNew);
}

std::shared_ptr<const PuzzleData> DailyManager::PuzzleOf(Date day) const {
    return allDayPuzzleDatas ? allDayPuzzleDatas->Find(day) : nullptr;
}

std::shared_ptr<const PuzzleData> DailyManager::GetDateNowData() const {
    return PuzzleOf(Machine().clock.Today());
}

float DailyManager::CompletionOf(Date day) const {
    const auto puzzle = PuzzleOf(day);
    return puzzle ? puzzle->GetCompletePersent() : 0;
}

// Adds each day's yes or no as 1 or 0, so a month without finished days gives 0.
int DailyManager::GetMonthCompleteDays(int year, int month, int daysInMonth) const {
    int finished = 0;
    for (int day = 1; day <= daysInMonth; ++day) finished += IsFinished({year, month, day});
    return finished;
}

bool DailyManager::CheckMonthCompleted(int year, int month) const {
    const int daysInMonth = Date::DaysInMonth(year, month);
    return GetMonthCompleteDays(year, month, daysInMonth) == daysInMonth;
}

void DailyManager::SetAllDayPuzzleDatas(DayPuzzles days) {
    allDayPuzzleDatas = std::move(days);
    needsWriting = true;
}

PuzzleGroupData DailyManager::GetDailyDatas() const {
    PuzzleGroupData all(DAILY_GROUP, DAILY_GROUP);
    // Starts from a real group's time, so that the initial value in `all` has no part in the
    // minimum.
    if (!puzzleGroups.empty()) all.SetMinTime(puzzleGroups.front().MinTime());
    for (const PuzzleGroupData& group : puzzleGroups) {
        all.SetPuzzlesStarted(all.PuzzlesStarted() + group.PuzzlesStarted());
        all.SetPuzzlesCompleted(all.PuzzlesCompleted() + group.PuzzlesCompleted());
        all.SetTotalTime(all.TotalTime() + group.TotalTime());
        all.SetMinTime(std::min(all.MinTime(), group.MinTime()));
        all.SetBestWinStreak(std::max(all.BestWinStreak(), group.BestWinStreak()));
        all.SetWinsWithNoMistakes(group.WinsWithNoMistakes());
        all.SetCurrentWinStreak(group.CurrentWinStreak());
    }
    return all;
}

bool DailyManager::ShouldSave() const {
    if (!allDayPuzzleDatas) return false;
    // The cheap checks come first; the statistics are turned into text only when neither of them
    // holds. That text is compared with the one kept at the last save or load.
    return needsWriting || allDayPuzzleDatas->HasChanged() || groupData.Save().ToString() != savedGroupText;
}

Json DailyManager::Save() {
    needsWriting = true;
    savedGroupText = groupData.Save().ToString();
    Json record = Json::Object();
    // Days that were never loaded are written as an empty array.
    record.SetNew(DAYS_KEY, allDayPuzzleDatas ? allDayPuzzleDatas->Save() : Json::Array());
    record.SetNew(GROUP_KEY, groupData.Save());
    return record;
}

void DailyManager::LoadSaveData(bool exists, const Json& saveData) {
    // Prefers the days prepared on the worker and builds them from the JSON only when there are
    // none.
    allDayPuzzleDatas = preparedDays ? std::move(*preparedDays) : DayPuzzles::FromSave(saveData[DAYS_KEY]);
    preparedDays.reset();
    if (saveData.Has(GROUP_KEY)) groupData.Load(saveData[GROUP_KEY]);
    // Taken after loading, so that statistics just read do not count as changed.
    savedGroupText = groupData.Save().ToString();
    // With no save found, the first one is still to be written.
    needsWriting = !exists;
}

}  // namespace Pellorin::Sudoku
