/*
 * Draws one calendar cell and turns a tap on it into a selection. For each month `DailyManager`
 * resets the cell, gives it a day with its progress, and then enables or dims it. A tap and the
 * manager's own choice both end in `SelectedStatus`.
 */
#include "play/daily/DayNum.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "play/daily/DailyManager.h"

namespace {

constexpr Color GREY = Color::Bytes(108, 108, 108);
constexpr Color LIGHT_GREY = Color::Bytes(192, 192, 192);

}  // namespace

void DayNum::OnCreate() {
    GetNode().Get<Button>()->onClick.Subscribe(*this, &DayNum::OnClick);
}

void DayNum::ShowDay(int dayOfMonth, float completed) {
    day = dayOfMonth;
    isCompleted = completed >= 1;
    GetNode().SetName("day_" + std::to_string(day));
    view.dayNum->SetText(std::to_string(day));
    view.dayNum->SetActive(!isCompleted);
    view.starImg->SetActive(isCompleted);
    view.cdImg->SetActive(!isCompleted);
    view.cdImg->SetFillAmount(completed);
    // The track belongs to a day that is begun but unfinished: shown at 0.4, hidden at 0 and at 1.
    view.cdImgBgCircle->SetActive(!isCompleted && completed > 0);
}

void DayNum::ReBuild() {
    for (Image* image : {view.cdImg, view.cdImgBgCircle, view.starImg, view.selectStatus}) image->SetActive(false);
    view.dayNum->SetColor(GREY);
}

void DayNum::SetDayEffectable(bool isEff) {
    isEffectable = isEff;
    view.dayNum->SetColor(isEff ? GREY : LIGHT_GREY);
    GetNode().Get<Button>()->SetInteractable(isEff);
}

void DayNum::SelectedStatus() {
    // Comes first, because the manager releases the cell selected before, which may be this very
    // one and would lose its mark again.
    Pellorin::Sudoku::DailyManager::Instance()->SelecteDayNum(*this);
    view.selectStatus->SetActive(true);
    view.dayNum->SetColor(Color::White());
}

void DayNum::ReleaseStatus() {
    view.selectStatus->SetActive(false);
    view.dayNum->SetColor(GREY);
}

void DayNum::OnClick() {
    if (!isEffectable) return;
    Pellorin::SoundManager::Instance()->Play("btn-click");
    SelectedStatus();
}
