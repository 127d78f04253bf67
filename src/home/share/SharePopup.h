#pragma once

#include <string>

#include "framework/popup/Popup.h"

namespace Pellorin::Sudoku {

/// A card that shares a picture of itself: from the screenshot until the picture is handed over, the logo takes the
/// place of its buttons.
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

    /// Closes the popup once the share sheet has the picture. When it cannot have it, the player is told and the card
    /// stays.
    void Share();
    /// Closes the card, but not while it is being shared, when it has no back button either.
    void OnBackKey() override;

protected:
    SharePopup(Card card, std::string fileName) : card(card), fileName(std::move(fileName)) {}

    /// An override calls this one.
    void OnShowing(const PopupData& inData) override;

private:
    bool IsSharing() const;
    Routine Sharing();
    void Shared(const std::string& failure);
    void SetSharingLook(bool sharing);

    Card card;
    std::string fileName;
    RoutineHandle sharingRoutine;
    /// From the copy of the screen until the share sheet has the picture, or the player has been told why not.
    bool handingOver = false;
};

}  // namespace Pellorin::Sudoku
