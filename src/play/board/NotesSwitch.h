#pragma once

#include "framework/localization/LocalizedComponent.h"

namespace Pellorin::Sudoku {

/// The badge that says whether notes mode is on.
class NotesSwitch final : public LocalizedComponent {
public:
    struct View {
        Text* noteOnOffText = nullptr;
        Graphic* noteOnOffBkgImage = nullptr;
    };

    explicit NotesSwitch(View view) : view(view) {}

    void Show(bool notesAreOn);
    void Handle() override { Show(isOn); }

private:
    View view;
    bool isOn = false;
};

}  // namespace Pellorin::Sudoku
