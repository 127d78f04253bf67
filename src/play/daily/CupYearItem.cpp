/*
 * Fills one year of the cup list: the year item hides the months still to come and lets the others
 * read their finished days from `DailyManager`.
 */
#include "play/daily/CupYearItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/daily/DailyManager.h"
#include "play/daily/MonthName.h"

namespace {

constexpr Color DARK_GREY = Color::Bytes(110, 110, 110);

}  // namespace

void CupMonthItem::Setup(int year, int monthI) {
    const auto& daily = *Pellorin::Sudoku::DailyManager::Instance();
    const int daysInMonth = Date::DaysInMonth(year, monthI);
    const int finished = daily.GetMonthCompleteDays(year, monthI, daysInMonth);

    // Cups are counted from 0, so January asks for cup 0.
    view.cup->SetSprite(daily.GetMonthCup(monthI - 1));
    view.cup->SetColor(finished < daysInMonth ? DARK_GREY : Color::White());
    view.month->SetText(MonthName(monthI));
    // 15 of 30 days fill 0.5. Without the casts, integer division would give 0 until the month is
    // complete.
    view.completeProgress->SetFillAmount(static_cast<float>(finished) / static_cast<float>(daysInMonth));
    view.monthCompleteNum->SetText(fmt::format("{}/{}", finished, daysInMonth));
    view.monthCompleteNum->GetNode().SetName(fmt::format("cup_days_{}_{}", year, monthI));
}

void CupYearItem::Setup(int year, int curYear, int curMonth) {
    view.yearTxt->SetText(std::to_string(year));
    for (int month = 1; CupMonthItem * item : view.cupMonthItems) {
        // With `curMonth` 3, this year shows January to March; earlier years show every month.
        const bool hasBegun = year != curYear || month <= curMonth;
        item->GetNode().SetActive(hasBegun);
        if (hasBegun) item->Setup(year, month);
        ++month;
    }
}

void CupItem::SetMonthName(std::string_view name) {
    view.monthTxt->SetText(name);
}
