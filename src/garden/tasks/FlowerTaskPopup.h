/*
 * Declares a popup with one row for each of four task conditions, which the rows themselves close
 * through onCloseAction.
 */
#pragma once

#include "framework/popup/Popup.h"

class FlowerDailyTaskItem;

/// Lists the garden's tasks of the day.
class FlowerTaskPopup final : public Pellorin::Popup {
public:
    struct View {
        FlowerDailyTaskItem* dailyChallenge = nullptr;
        FlowerDailyTaskItem* easyTask = nullptr;
        FlowerDailyTaskItem* hardTask = nullptr;
        FlowerDailyTaskItem* normalTask = nullptr;
        Text* refreshTimeTxt = nullptr;
    };

    explicit FlowerTaskPopup(View view) : view(view) {}

    void onCloseAction();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnUpdate() override;

    View view;
    // Whether this showing has set up its rows: cleared by OnShowing, set by the first OnUpdate.
    bool isSetData = false;
};
