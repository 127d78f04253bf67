#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Component.h"
#include "framework/theme/IThemeBehaviour.h"

/// One cell of the calendar, on a node that has a button. Its colours are fixed, so it needs a light card.
class DayNum final : public Component, public IThemeBehaviour {
public:
    struct View {
        Text* dayNum = nullptr;
        /// The ring that fills as the day's puzzle does, and its track.
        Image* cdImg = nullptr;
        Image* cdImgBgCircle = nullptr;
        Image* starImg = nullptr;
        Image* selectStatus = nullptr;
    };

    explicit DayNum(View view) : view(view) {}

    /// `completed` runs from 0 to 1; a finished day shows its star in place of its number.
    void ShowDay(int dayOfMonth, float completed);
    void ReBuild();
    /// A day that has not come yet is dimmed, and cannot be selected.
    void SetDayEffectable(bool isEff);
    void SelectedStatus();
    void ReleaseStatus();
    void OnClick();

    int GetDay() const { return day; }
    bool IsCompleted() const { return isCompleted; }
    void NotifyThemeChanged() override { SetDayEffectable(isEffectable); }

private:
    void OnCreate() override;

    View view;
    int day = 0;
    bool isEffectable = false;
    bool isCompleted = false;
};
