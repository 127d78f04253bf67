#pragma once

#include "engine/scene/Template.h"
#include "framework/screen/Screen.h"

class CupYearItem;

namespace Pellorin::Sudoku {

/// Every month's cup, from this year back to the first.
class CupListScreen final : public Screen {
public:
    static constexpr char ID[] = "cuplist";

    struct View {
        Template<CupYearItem> yearItemTemplate;
        /// The content of a scroll view.
        Node* container = nullptr;
    };

    explicit CupListScreen(View view) : view(std::move(view)) {}

    void Show(bool back, bool immediate) override;
    void resetCupStatus();

private:
    Routine RebuildAndReveal();

    View view;
    int curYear = 0;
};

}  // namespace Pellorin::Sudoku
