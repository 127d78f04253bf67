// The half of DailyManager that drives the calendar and its flying star.
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "framework/screen/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Platform.h"
#include "play/daily/DailyManager.h"
#include "play/daily/DayNum.h"
#include "play/daily/MonthName.h"
#include "progression/achievements/AchievementManager.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

namespace {

// Takes almost all colour out of the cup and leaves about 82% opacity (210 of 255), so only its
// shape shows.
constexpr Color CUP_NOT_WON{0.2f, 0.2f, 0.2f, 210 / 255.f};

constexpr float STAR_SCALE = 0.8f;
constexpr float STAR_GROW_TIME = 0.35f;
// Counted from the end of the growth, so the star takes off 0.35 + 1.05 = 1.4 seconds after it
// appears.
constexpr float STAR_HOLD_TIME = 1.05f;
constexpr float STAR_LANDED_SCALE = 0.4f;
// Shorter than the flight, so the star already has the size of a cell's star when it arrives.
constexpr float STAR_SHRINK_TIME = 0.25f;
constexpr float STAR_FLIGHT_TIME = 0.35f;

}  // namespace

void DailyManager::ShowDailyChallenge() {
    ScreenManager::Instance()->Show(SCREEN_ID);
    ShowMonth(Machine().clock.Today());
}

// Steps a whole month, despite the name. January of the first year is the floor, and it is tested
// here as well as by hiding the button.
void DailyManager::preDayCall() {
    if (currentMonth == 1 && currentYear <= FIRST_YEAR) return Log::Info("over year");
    ShowMonth(Date{currentYear, currentMonth, 1}.AddMonths(-1));
}

void DailyManager::nextDayCall() {
    // Compares the first of the next month with today: on 15 March, February can move on to 1
    // March, but March cannot move on to 1 April.
    const Date next = Date{currentYear, currentMonth, 1}.AddMonths(1);
    if (next <= Machine().clock.Today()) ShowMonth(next);
}

bool DailyManager::isLastMonth(int year, int month) {
    const Date today = Machine().clock.Today();
    return year == today.year && month == today.month;
}

// The selected date is not stored, but put together from the displayed month and the day of the
// selected cell. Both must therefore change together, and anyone who needs the date across a
// rebuild must take it beforehand.
Date DailyManager::SelectedDate() const {
    return {currentYear, currentMonth, currentDayNum ? currentDayNum->GetDay() : 1};
}

// The weekday of the 1st, with Sunday as 0, is the number of empty cells before it. 9 March 2025:
// the 1st is a Saturday, so 6 + 9 - 1 = 14, the first cell of the third row. The highest index is
// 6 + 31 - 1 = 36.
DayNum& DailyManager::CellOf(Date day) const {
    return *view.monthDays.at(Date{day.year, day.month, 1}.DayOfWeek() + day.day - 1);
}

void DailyManager::ShowMonth(Date day) {
    currentYear = day.year;
    currentMonth = day.month;
    SetupMonthDayNum();
}

void DailyManager::SetupMonthDayNum() {
    ShowMonthHeading();
    // Released now: its cell may stand for a future day in the new month, and must not be recoloured afterwards.
    if (DayNum* selected = std::exchange(currentDayNum, nullptr)) selected->ReleaseStatus();
    // Hides every cell first, because the new month may begin on another weekday and leave some of
    // the old ones unused.
    for (DayNum* cell : view.monthDays) {
        cell->ReBuild();
        cell->GetNode().SetActive(false);
    }

    const Date today = Machine().clock.Today();
    // Stays on the 1st if no day up to today is left to play.
    Date toSelect{currentYear, currentMonth, 1};
    for (Date day = toSelect; day.month == currentMonth; day = day.AddDays(1)) {
        const bool isFuture = day > today;
        DayNum& cell = CellOf(day);
        cell.GetNode().SetActive(true);
        cell.ShowDay(day.day, CompletionOf(day));
        cell.SetDayEffectable(!isFuture);
        // Later days overwrite earlier ones, so the latest unfinished day wins: today if it is
        // open, or else the nearest open day before it.
        if (!isFuture && !IsFinished(day)) toSelect = day;
    }
    // Comes after the loop, which would otherwise paint the selected number grey again. It also
    // sets `currentDayNum` and switches the play button and the result.
    CellOf(toSelect).SelectedStatus();
}

void DailyManager::ShowMonthHeading() {
    view.preDayButton->SetActive(!isBeginMonth(currentYear, currentMonth));
    view.nextDayButton->SetActive(!isLastMonth(currentYear, currentMonth));
    view.MonthText->SetText(fmt::format("{} {}", MonthName(currentMonth), currentYear));
    view.MonthCup->SetSprite(GetMonthCup(currentMonth - 1));
    view.MonthCup->SetColor(CheckMonthCompleted(currentYear, currentMonth) ? Color::White() : CUP_NOT_WON);

    // The total covers the whole month, so in the current month it includes days that cannot be
    // played yet.
    const int daysInMonth = Date::DaysInMonth(currentYear, currentMonth);
    const int finished = GetMonthCompleteDays(currentYear, currentMonth, daysInMonth);
    view.monthCompleteText->SetText(fmt::format("{}/{}", finished, daysInMonth));
}

void DailyManager::SelecteDayNum(DayNum& dayNum) {
    if (currentDayNum) currentDayNum->ReleaseStatus();
    // Must precede `SelectedDate`, which reads the day from this cell.
    currentDayNum = &dayNum;

    const bool isFinished = IsFinished(SelectedDate());
    view.playButton->SetActive(!isFinished);
    view.completeObject->SetActive(isFinished);
    // Only a finished day may get here: `ShowResult` uses its puzzle without a null check, and a
    // day without a puzzle has a completion of 0.
    if (isFinished) ShowResult(SelectedDate());
}

void DailyManager::ShowResult(Date day) {
    const auto puzzle = PuzzleOf(day);
    view.CompleteDayText->SetText(Machine().locale.ShortDate(day));
    view.CompleteDayScoreText->SetText(std::to_string(puzzle->starScore));
    view.CompleteDayDifficultyText->SetText(Localize(Utilities::ToUpper(puzzle->groupId)));
    view.CompleteDayTimeText->SetText(Utilities::FormatTimer(puzzle->elapsedTime));
}

// Redraws only the cell. After a win, `CompletedTheDayChallenge` brings up the result, and
// `LandStar` refreshes the month's count and cup.
void DailyManager::BackHandler() {
    if (!currentDayNum || !PuzzleOf(SelectedDate())) return;
    currentDayNum->ShowDay(currentDayNum->GetDay(), CompletionOf(SelectedDate()));
}

void DailyManager::CompletedTheDayChallenge() {
    // The month's cup is paid with the win that completes the month, so that it reaches the disk with it; the star
    // that flies to the day only shows it.
    if (CheckMonthCompleted(currentYear, currentMonth)) {
        AchievementManager::Instance()->CompleteAchievement(AchievementType::GetDailyTrophy);
    }
    if (!currentDayNum) return;
    // Selecting the same cell again makes the manager look at its completion anew, which puts the
    // result in place of the play button.
    currentDayNum->SelectedStatus();
    // Kept as a date, since the player may select another day before the star flies.
    starDay = SelectedDate();
    needPlayStarAnimation = true;
}

void DailyManager::PlayAtartAnimation(const Template<>& starTemplate, Node& position) {
    // Takes the request and clears it in one step, so one win flies one star however often this is
    // called.
    if (!std::exchange(needPlayStarAnimation, false)) return;
    Node& star = Instantiate(starTemplate, *position.Parent());
    star.IgnoreLayout().SetCanvasPosition(position.CanvasPosition()).SetScale(0);
    StartRoutine(FlyStar(star, starDay));
}

// Takes its arguments by value, because the routine outlives the call that started it. The handle
// tells after the wait whether the star still exists.
Routine DailyManager::FlyStar(Handle<Node> star, Date day) {
    Tween::Scale(*star, STAR_SCALE, STAR_GROW_TIME).SetEase(Ease::OutBack);
    co_await Seconds(STAR_GROW_TIME + STAR_HOLD_TIME);
    if (!star) co_return;

    Tween::Scale(*star, STAR_LANDED_SCALE, STAR_SHRINK_TIME).SetEase(Ease::InBack);
    Tween::MoveOnCanvas(*star, CellOf(day).GetNode().CanvasPosition(), STAR_FLIGHT_TIME)
        .SetEase(Ease::InBack)
        .OnComplete(Guard(*this, [this, star, day] {
            LandStar(day);
            star->Destroy();
        }));
}

void DailyManager::LandStar(Date day) {
    SoundManager::Instance()->Play("daily-complete-starfly");

    // During the flight the player may have turned to another day, or be playing it already.
    const Date selected = SelectedDate();
    // Redraws the whole month, so that its count and cup take in the win as well. This also moves
    // the selection to the latest unfinished day, which stands if the player is still on the day
    // just won.
    SetupMonthDayNum();
    if (selected != day) CellOf(selected).SelectedStatus();
}

}  // namespace Pellorin::Sudoku
