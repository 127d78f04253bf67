#pragma once

#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

/// A month's cup, and how many of its days are finished.
class CupMonthItem final : public Component {
public:
    struct View {
        Image* cup = nullptr;
        Text* month = nullptr;
        Text* monthCompleteNum = nullptr;
        Image* completeProgress = nullptr;
    };

    explicit CupMonthItem(View view) : view(view) {}

    void Setup(int year, int monthI);

private:
    View view;
};

/// One year of the cup list.
class CupYearItem final : public Component {
public:
    struct View {
        /// January first.
        std::vector<CupMonthItem*> cupMonthItems;
        Text* yearTxt = nullptr;
    };

    explicit CupYearItem(View view) : view(std::move(view)) {}

    /// Leaves out the months that have not begun.
    void Setup(int year, int curYear, int curMonth);

private:
    View view;
};

/// A cup with only its month's name. The list does not use it.
class CupItem final : public Component {
public:
    struct View {
        Image* cupImg = nullptr;
        Text* monthTxt = nullptr;
    };

    explicit CupItem(View view) : view(view) {}

    void SetMonthName(std::string_view name);

private:
    View view;
};
