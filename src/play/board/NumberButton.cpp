/*
 * Writes one digit on both texts of a key, the plain one and the one on its cover, and shows the
 * cover while the button is held down.
 */
#include "play/board/NumberButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Pellorin::Sudoku {

void NumberButton::OnCreate() {
    UIButton()->onStateChanged.Subscribe(*this, [this] { view.clickImg->SetActive(UIButton()->IsPressed()); });
}

void NumberButton::Setup(int number, float fontSize) {
    for (Text* text : {view.numberText, view.clickShowTxt}) {
        text->SetText(std::to_string(number));
        text->SetFontSize(fontSize);
    }
    // A key that is set up again starts without its cover.
    view.clickImg->SetActive(false);
    SetVisible(true);
}

void NumberButton::SetVisible(bool isVisible) {
    CG().SetVisible(isVisible);
}

}  // namespace Pellorin::Sudoku
