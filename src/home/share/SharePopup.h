#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "framework/popup/Popup.h"

namespace Pellorin::Sudoku {

/// A card that shares a picture of itself: for the length of a screenshot, the logo takes the place of its buttons.
class SharePopup : public Popup {
public:
    struct Card {
        Node* shareButton = nullptr;
        Node* backButton = nullptr;
        /// Fills its parent, and reaches `LOGO_HEIGHT` beyond it in the picture.
        Node* container = nullptr;
        Node* VelmoraSudokuLogo = nullptr;
    };

    static constexpr float LOGO_HEIGHT = 180;

    /// Closes the popup. When the picture cannot be shared, the player is told and the card stays.
    void Share();

protected:
    SharePopup(Card card, std::string fileName) : card(card), fileName(std::move(fileName)) {}

    /// An override calls this one.
    void OnShowing(const PopupData& inData) override;

private:
    Routine Sharing();
    bool HandOver(const Bitmap& picture) const;
    void SetSharingLook(bool sharing);

    Card card;
    std::string fileName;
    RoutineHandle sharingRoutine;
};

}  // namespace Pellorin::Sudoku
